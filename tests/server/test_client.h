#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/message_loop.h"
#include "xmpp/connection.h"
#include "xmpp/stream_reader.h"

namespace server {

// What a take() found: the query of a push, or nothing. Reading the query of nothing throws a std::runtime_error, which
// fails the test that did it and lets the next ones run.
class Taken {
 public:
  Taken(std::optional<xmpp::Element> query, std::string what) : m_query(std::move(query)), m_what(std::move(what)) {}

  explicit operator bool() const { return m_query.has_value(); }
  bool has_value() const { return m_query.has_value(); }
  const xmpp::Element& value() const;
  xmpp::Element value_or(xmpp::Element otherwise) const { return m_query.value_or(std::move(otherwise)); }
  const xmpp::Element& operator*() const { return value(); }
  const xmpp::Element* operator->() const { return &value(); }

 private:
  std::optional<xmpp::Element> m_query;
  std::string m_what;  // for the failure
};

// A player on a real socket, who speaks literal wire text. Every call settles the message loops.
class TestClient {
 public:
  // A user whose name begins with "fb_" logs in on the live domain, any other as a guest.
  TestClient(std::uint16_t port, const std::string& user, const std::string& password = "secret");
  ~TestClient();

  const std::string& jid() const { return m_jid; }
  bool isLoggedIn() const { return m_loggedIn; }
  bool isConnected() const;

  void write(const std::string& text);
  // Returns the reply, or an element without a name if none has come.
  xmpp::Element ask(const std::string& xmlns, const std::string& children = {},
                    const std::string& to = "game.lorba.test", const std::string& type = "set");

  // Hands over what has arrived and has not been taken yet, replies included.
  std::vector<xmpp::Element> takeAll();
  // The query of the oldest push in this namespace; forgets it and all that came before it.
  Taken take(const std::string& xmlns);
  // The same, moving the clock for up to `patience` until there is one, and pinging the server meanwhile as the game's
  // client does. Throws when there is none.
  xmpp::Element await(const std::string& xmlns, std::chrono::seconds patience = std::chrono::seconds(120));

 private:
  void onData(std::string_view bytes);
  void keepAlive();

  std::string m_jid;
  bool m_loggedIn = false;
  int m_requests = 0;
  base::TimePoint m_lastWritten;
  mutable std::mutex m_mutex;
  bool m_connected = false;
  std::deque<xmpp::Element> m_inbox;
  xmpp::StreamReader m_reader;
  base::MessageLoop m_loop{{.name = "test client"}};
  xmpp::Connection m_connection{m_loop};
};

// The first child of a stanza; an element without a name when it has none.
const xmpp::Element& payloadOf(const xmpp::Element& stanza);
std::int64_t numberIn(const xmpp::Element& parent, std::string_view child);
// The first child of that name, in the parent's namespace, and its first child of the next name, and so on; a
// std::runtime_error, which fails the test, where there is none.
const xmpp::Element& childOf(const xmpp::Element& parent, std::string_view local);
template <class... Names>
const xmpp::Element& childOf(const xmpp::Element& parent, std::string_view local, std::string_view next,
                             const Names&... deeper) {
  return childOf(childOf(parent, local), next, deeper...);
}

}  // namespace server
