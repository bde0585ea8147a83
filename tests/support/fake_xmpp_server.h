#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_loop.h"
#include "session/xmpp_client_settings.h"
#include "xmpp/connection.h"
#include "xmpp/stream_reader.h"

namespace support {

// A scripted game server on a real loopback socket. It serves one client at a time (a new connection replaces the old),
// accepts any login, answers pings, records everything and otherwise says only what the test tells it to.
//
// Whatever sends or looks first settles the loops and the game thread's queue, and what sends settles again afterwards,
// so a test reads straight down:
//
//   FakeXmppServer server;
//   CJabber::init(server.clientSettings());
//   CJabber::getInstance().LoginGuest("abc");
//   server.reply(server.request("game:iq:productlist"), "<query xmlns='game:iq:productlist'/>");
class FakeXmppServer {
 public:
  struct Script {
    bool acceptsLogin = true;  // Otherwise the test answers the login, or leaves it unanswered.
    bool answersPings = true;
  };

  static constexpr std::string_view kStreamHeader =
      "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client' version='1.0' id='s1'>";

  FakeXmppServer();
  ~FakeXmppServer();

  void setScript(Script script);
  std::uint16_t port() const { return m_listener->port(); }
  // Points the configured hosts and port at this server, for code that fills the settings itself.
  void useAsConfiguredServer() const;
  // Settings for this server, on the guest domain.
  std::unique_ptr<XmppClientSettings> clientSettings() const;

  // Literal wire text.
  void send(std::string_view text);
  // An `iq` with the request's id, from its addressee unless `from` is given, around the literal payload.
  void reply(const xmpp::Element& request, std::string_view payload = {}, std::string_view type = "result",
             std::string_view from = {});
  // An `iq` of type "set" around the literal payload.
  void push(std::string_view from, std::string_view payload, std::string_view id = "push");
  // Closes the socket without a word.
  void disconnect();

  // What the latest connection has sent, since forget(): its bytes, and its stanzas without the login.
  std::string wire() const;
  std::vector<xmpp::Element> stanzas() const;
  // Those with a `query` in that namespace.
  std::vector<xmpp::Element> requests(std::string_view ns) const;
  // The latest of them. Throws, and so fails the test, when there is none.
  xmpp::Element request(std::string_view ns) const;
  void forget();

  int connections() const;
  bool isConnected() const;
  // The full JID that the latest login was, or would have been, granted.
  std::string clientJid() const;

 private:
  void onAccept(std::unique_ptr<xmpp::Connection> connection);
  void onData(std::string_view bytes);
  void onLogin(const xmpp::Element& login);
  void onStanza(const xmpp::Element& stanza);

  template <class Value>
  Value settled(const Value& member) const;

  base::MessageLoop m_loop;
  std::unique_ptr<xmpp::Listener> m_listener;
  std::unique_ptr<xmpp::Connection> m_connection;
  xmpp::StreamReader m_reader;
  std::string m_domain;

  mutable std::mutex m_mutex;
  Script m_script;
  std::string m_wire;
  std::vector<xmpp::Element> m_stanzas;
  std::string m_clientJid;
  int m_connections = 0;
  bool m_connected = false;
};

}  // namespace support
