/*
 * Performs a standard XMPP login on behalf of a client that knows only a single login stanza. A
 * Link is made for each accepted client; it keeps that stanza, connects to the server, and spends
 * the stanza in two parts, the credentials on the first stream and the resource on the second. The
 * client hears of success once its address is bound, and from then on bytes pass both ways
 * unparsed. When one side closes, the link closes the other, and all links share the adapter's
 * loop.
 */
#include "tests/prosody/login_adapter.h"

#include "xmpp/namespaces.h"
#include "xmpp/stream_reader.h"

namespace {

using Kind = xmpp::StreamEvent::Kind;

constexpr std::string_view kBindNs = "urn:ietf:params:xml:ns:xmpp-bind";

// The tag stays open, because a stream lasts as long as its connection and the stanzas are its
// children.
std::string streamHeader(const std::string& attributes) {
  return "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client' version='1.0' " +
         attributes + ">";
}

}  // namespace

class LoginAdapter::Link {
 public:
  Link(base::MessageLoop& loop, std::unique_ptr<xmpp::Connection> client, std::string serverIp,
       std::uint16_t serverPort)
      : m_client(std::move(client)), m_server(loop), m_serverIp(std::move(serverIp)), m_serverPort(serverPort) {
    m_client->setHandlers({.onData = [this](std::string_view bytes) { onClientData(bytes); },
                           .onClosed = [this](int) { m_server.close(); }});
    m_server.setHandlers({.onConnected = [this] { openServerStream(); },
                          .onData = [this](std::string_view bytes) { onServerData(bytes); },
                          .onClosed = [this](int) { m_client->close(); }});
  }

 private:
  enum class Stage { Authenticating, Binding, Relaying };

  // The client says nothing between its login and the answer.
  void onClientData(std::string_view bytes) {
    if (m_stage == Stage::Relaying) return m_server.write(bytes);
    for (xmpp::StreamEvent& event : m_clientReader.feed(bytes)) {
      if (event.kind == Kind::Opened) m_domain = event.element.attr("to");
      if (event.kind != Kind::Stanza) continue;
      // Kept whole, since the server asks for its parts later: `auth` with the first features,
      // `resource` with the second.
      m_login = std::move(event.element);
      m_client->write(streamHeader("id='adapter'"));
      m_server.connect(m_serverIp, m_serverPort);
    }
  }

  void onServerData(std::string_view bytes) {
    if (m_stage == Stage::Relaying) return m_client->write(bytes);
    for (const xmpp::StreamEvent& event : m_serverReader.feed(bytes)) {
      if (event.kind == Kind::Stanza) onLoginStep(event.element);
    }
  }

  void onLoginStep(const xmpp::Element& step) {
    if (step.is(xmpp::kStreamNs, "features")) {
      // Features arrive twice, before authentication and after the stream restart, and the stage
      // tells which answer is due. The login must have an `auth` child, as it is used without a
      // check.
      m_server.write(m_stage == Stage::Authenticating ? m_login.child("auth")->toString() : bindRequest());
    } else if (step.is(xmpp::kSaslNs, "success")) {
      // The stage changes first, so that the features of the new stream are answered with the bind
      // request.
      m_stage = Stage::Binding;
      openServerStream();
    } else if (const xmpp::Element* bound = step.child(kBindNs, "bind")) {
      m_stage = Stage::Relaying;
      m_client->write(xmpp::Element(xmpp::kSaslNs, "success").addTextChild("jid", bound->childText("jid")).toString());
    } else {
      m_client->write(step.toString());  // A refusal.
    }
  }

  void openServerStream() {
    // SASL demands a new stream after success. Its header begins a new XML document, which the
    // reader could not take as a continuation of the old one.
    m_serverReader.reset();
    m_server.write(streamHeader("to='" + m_domain + "'"));
  }

  std::string bindRequest() const {
    const auto bind = xmpp::Element(kBindNs, "bind").addTextChild("resource", m_login.childText("resource")).toString();
    return "<iq type='set' id='bind'>" + bind + "</iq>";
  }

  std::unique_ptr<xmpp::Connection> m_client;
  xmpp::Connection m_server;
  std::string m_serverIp;
  std::uint16_t m_serverPort;
  xmpp::StreamReader m_clientReader;
  xmpp::StreamReader m_serverReader;
  std::string m_domain;
  xmpp::Element m_login;
  Stage m_stage = Stage::Authenticating;
};

LoginAdapter::LoginAdapter(std::string serverIp, std::uint16_t serverPort)
    : m_listener(m_loop, "127.0.0.1", 0, [=, this](std::unique_ptr<xmpp::Connection> client) {
        // A link stays in the list until the adapter goes, even after both its sides have closed.
        m_links.push_back(std::make_unique<Link>(m_loop, std::move(client), serverIp, serverPort));
      }) {}

// The loop must stop before the members are destroyed, or its thread could still call the handlers
// of a link that is being torn down.
LoginAdapter::~LoginAdapter() { m_loop.stop(); }
