#pragma once

// Tasks without a socket. The stanzas in this folder are literal wire text, and also the fuzzer's starting corpus.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/clock.h"
#include "engine/game_thread.h"
#include "protocol/reader.h"
#include "xmpp/task_runner.h"

namespace wire {

inline const xmpp::Jid kService("game.lorba.test");
inline const std::string kTable = "t7@game.lorba.test";

inline xmpp::Element parse(std::string_view xml) { return xmpp::parseElement(xml).value(); }

// Runs tasks as the session of me@guest.lorba.test would.
class Runner : public xmpp::TaskRunner {
 public:
  void start(std::unique_ptr<xmpp::XmppTask> task) {
    Start(std::move(task));
    RunTasks();
  }
  // Whether a task claimed the stanza.
  bool receive(std::string_view xml) { return deliver(parse(xml)); }
  // Gives the stanza the id of what was sent last.
  bool answer(std::string_view xml) { return deliver(parse(xml).setAttr("id", m_lastId)); }
  void wait(std::chrono::seconds time) {
    m_now += time;
    PollTasks();
  }

  std::string takeSent() { return std::exchange(m_sent, {}); }
  int exceptions() const { return m_exceptions; }

 private:
  bool deliver(const xmpp::Element& stanza) {
    const bool claimed = Dispatch(stanza);
    RunTasks();
    engine::game_thread::drain();
    return claimed;
  }

  xmpp::Status SendStanza(const xmpp::Element& stanza) override {
    m_sent += stanza.toString();
    m_lastId = stanza.attr("id");
    return xmpp::Status::Ok;
  }
  xmpp::Jid OwnJid() const override { return xmpp::Jid("me@guest.lorba.test/Vyn"); }
  void WakeTasks() override {}
  std::chrono::milliseconds CurrentTime() const override { return m_now; }
  void OnTaskException(std::string_view) override { ++m_exceptions; }

  std::string m_sent;
  std::string m_lastId;
  std::chrono::milliseconds m_now{0};
  int m_exceptions = 0;
};

// What the listener's callback gets for this push, if it is called.
template <class Listener>
std::optional<typename Listener::Record> delivered(std::string_view xml) {
  std::optional<typename Listener::Record> result;
  auto listener = std::make_unique<Listener>();
  listener->SetCallback([&](auto record) { result = std::move(record); });
  Runner runner;
  runner.start(std::move(listener));
  EXPECT_TRUE(runner.receive(xml)) << xml;
  return result;
}

template <class Listener>
auto pushed(std::string_view xml) {
  return delivered<Listener>(xml).value();
}

template <class Task>
auto replied(Task& task, std::string_view xml) {
  const xmpp::Element reply = parse(xml);
  return task.ExtractFromPacket(protocol::isResult(reply), reply);
}

template <class Task>
auto replied(std::string_view xml) {
  Task task;
  return replied(task, xml);
}

// The request's text with single quotes, and "#" for the counter that ends its id.
template <class Task>
std::string built(const std::function<void(Task&)>& build) {
  Task task;
  build(task);
  xmpp::Element request = *task.KeptStanza();
  std::string id = request.attr("id");
  if (const std::size_t counter = id.find_last_not_of("0123456789") + 1; counter < id.size())
    id.replace(counter, id.npos, "#");
  std::string text = request.setAttr("id", id).toString();
  std::ranges::replace(text, '"', '\'');
  return text;
}

inline void setDate(std::chrono::microseconds sinceEpoch) {
  base::Clock::setDate(std::chrono::system_clock::time_point(sinceEpoch));
}

// A failure in the form that the XMPP standard gives it, which most tasks do not read.
inline constexpr std::string_view kStandardError = R"(<iq type='error' from='game.lorba.test'>
  <error type='cancel' code='500'><conflict xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>)";
inline constexpr std::string_view kEmptyResult = R"(<iq type='result' from='t7@game.lorba.test/r'></iq>)";

}  // namespace wire
