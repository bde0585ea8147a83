#pragma once

#include <sigc++/signal.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string_view>

#include "xmpp/element.h"
#include "xmpp/jid.h"

namespace xmpp {

class TaskRunner;

enum class Status { Ok = 0, BadArgument = 1, BadState = 2 };

// Incoming stanzas are offered level by level, and within a level in the order the tasks were started. A task at
// `Peek` sees every stanza and cannot claim one; a task at `None` sees nothing.
enum class HandlerLevel { None, Peek, Single, Sender, Type, All };

// One piece of work on the XMPP thread. It is built, filled, and handed to `TaskRunner::Start`, which owns it and runs
// its steps until one answers `Done` or `Error`.
class XmppTask {
 public:
  // A step answers with the next state, or with `Blocked` to stay where it is until a stanza is queued.
  enum class State { Blocked, Init, Start, Response, Done, Error };

  explicit XmppTask(HandlerLevel level = HandlerLevel::None) : m_level(level) {}
  virtual ~XmppTask() = default;
  XmppTask(const XmppTask&) = delete;
  XmppTask& operator=(const XmppTask&) = delete;

  State GetState() const { return m_state; }
  bool IsStarted() const { return m_state != State::Init; }
  bool IsDone() const { return m_state == State::Done || m_state == State::Error; }

  // The time allowed in one state. It restarts now and at every change of state; zero means no limit.
  void SetTimeout(std::chrono::seconds timeout);

  // An `iq` with this id, of any type, from `expected`, or from anyone when that is empty.
  static bool MatchResponseIqFromArbitrary(const Element& stanza, const Jid& expected, std::string_view id);

  // Emitted by the default `OnTimeout`.
  sigc::signal<void()> SignalTimeout;

 protected:
  virtual State ProcessStart() = 0;
  virtual State ProcessResponse() { return State::Done; }
  // Emits `SignalTimeout` and ends the task.
  virtual State OnTimeout();
  // True claims the stanza, so that no later task is offered it.
  virtual bool HandleStanza(const Element& /*stanza*/) { return false; }

  // Keeps the stanza for `NextStanza` and wakes the task.
  void QueueStanza(Element stanza);
  std::optional<Element> NextStanza();

  HandlerLevel Level() const { return m_level; }
  Status SendStanza(const Element& stanza);
  // The JID granted at login; empty before the task is started.
  Jid OwnJid() const;
  // An `iq` with this id, of any type, from `expected`. The empty JID stands for the own server, which answers with
  // no sender, its domain or the own bare JID.
  bool MatchResponseIq(const Element& stanza, const Jid& expected, std::string_view id) const;

 private:
  friend class TaskRunner;

  bool IsRunnable() const { return !m_blocked && !IsDone(); }
  void Step();
  void Enter(State next);
  void RestartTimeout();

  HandlerLevel m_level;
  TaskRunner* m_runner = nullptr;
  State m_state = State::Init;
  bool m_blocked = false;
  std::chrono::seconds m_timeout{0};
  std::optional<std::chrono::milliseconds> m_deadline;
  std::deque<Element> m_stanzas;
};

// A task that is given one stanza and sends it when it starts. At level `None` it is then done; at any other it goes
// on to await a response.
class SendingTask : public XmppTask {
 public:
  using XmppTask::XmppTask;

  // The stanza built so far, or null.
  const Element* KeptStanza() const { return m_stanza ? &*m_stanza : nullptr; }

 protected:
  // Replaces the kept stanza; `BadState`, and no change, once the task has started.
  Status Keep(Element stanza);
  // Replaces the kept stanza in any state and returns it, to be filled.
  Element& Replace(Element stanza) { return m_stanza.emplace(std::move(stanza)); }

  State ProcessStart() override;
  // Done once a stanza has been queued.
  State ProcessResponse() override;

 private:
  std::optional<Element> m_stanza;
};

bool isIq(const Element& stanza);

// An empty `iq` with the attributes `type` and `to`, each unless empty, and `id`.
Element makeIq(std::string_view type, const Jid& to, std::string_view id);

// The empty result that acknowledges an `iq`.
Element makeIqResult(const Element& request);

}  // namespace xmpp
