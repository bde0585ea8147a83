/*
 * Plays the server's side of an XMPP stream, on a message loop of its own. Accepted bytes go
 * through onAccept() and onData() into the stream reader, whose stanzas go either to onLogin() or
 * to onStanza(). Those handlers record what they see under m_mutex, while the test's thread reads
 * the records through settled(), which first lets work in flight finish. What the test wants said
 * goes through send(), which writes on the loop.
 */
#include "tests/support/fake_xmpp_server.h"

#include <stdexcept>

#include "base/base64.h"
#include "base/text.h"
#include "services/configuration.h"
#include "tests/support/stepping.h"
#include "xmpp/namespaces.h"

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// Attributes are escaped but the payload goes in as it is, so it must be well-formed XML already.
// An empty `from` leaves the attribute out.
std::string iq(std::string_view type, std::string_view id, std::string_view from, std::string_view payload) {
  std::string text = "<iq type=\"" + xmpp::escape(type) + "\" id=\"" + xmpp::escape(id) + '"';
  if (!from.empty()) text += " from=\"" + xmpp::escape(from) + '"';
  return text.append(">").append(payload).append("</iq>");
}

}  // namespace

// Port 0 lets the system pick a free port, so servers in parallel test processes don't collide;
// port() tells which one it was.
FakeXmppServer::FakeXmppServer() : m_loop({.name = "fake server"}) {
  m_listener = std::make_unique<xmpp::Listener>(m_loop, kLoopback, 0,
                                                [this](auto connection) { onAccept(std::move(connection)); });
}

// The loop stops before any member is destroyed: the handlers capture `this` and use the mutex and
// the records, which are declared last and so would go first.
FakeXmppServer::~FakeXmppServer() { m_loop.stop(); }

void FakeXmppServer::setScript(Script script) {
  const std::lock_guard lock(m_mutex);
  m_script = script;
}

// This changes the process-wide configuration, which stays changed until resetLibrary() puts it
// back.
void FakeXmppServer::useAsConfiguredServer() const {
  zelvo::Configuration& configuration = zelvo::configuration();
  configuration.liveHost = configuration.testHost = kLoopback;
  configuration.port = port();
}

std::unique_ptr<XmppClientSettings> FakeXmppServer::clientSettings() const {
  auto settings = std::make_unique<XmppClientSettings>();
  settings->server = SocketAddress(kLoopback, port());
  settings->domain = zelvo::configuration().guestDomain;
  settings->gameService = zelvo::configuration().gameService;
  settings->resource = "Vyn";
  settings->platform = "android";
  settings->appVersion = "1.2";
  settings->allowPlain = true;
  return settings;
}

void FakeXmppServer::send(std::string_view text) {
  settle();
  m_loop.send([&] {
    // With no client connected the text is dropped without an error.
    if (m_connection) m_connection->write(text);
  });
  settle();
}

void FakeXmppServer::reply(const xmpp::Element& request, std::string_view payload, std::string_view type,
                           std::string_view from) {
  send(iq(type, request.attr("id"), from.empty() ? request.attr("to") : from, payload));
}

void FakeXmppServer::push(std::string_view from, std::string_view payload, std::string_view id) {
  send(iq("set", id, from, payload));
}

void FakeXmppServer::disconnect() {
  settle();
  // The flag is cleared here as well as in onClosed, so isConnected() is false on return whichever
  // way the connection ends. The records and the connection count stay.
  m_loop.send([this] {
    const std::lock_guard lock(m_mutex);
    m_connection.reset();
    m_connected = false;
  });
  settle();
}

// Takes the member by reference so that it is read only after settling and under the lock; an
// argument by value would be copied before both.
template <class Value>
Value FakeXmppServer::settled(const Value& member) const {
  settle();
  const std::lock_guard lock(m_mutex);
  return member;
}

std::string FakeXmppServer::wire() const { return settled(m_wire); }
std::vector<xmpp::Element> FakeXmppServer::stanzas() const { return settled(m_stanzas); }
int FakeXmppServer::connections() const { return settled(m_connections); }
bool FakeXmppServer::isConnected() const { return settled(m_connected); }
std::string FakeXmppServer::clientJid() const { return settled(m_clientJid); }

std::vector<xmpp::Element> FakeXmppServer::requests(std::string_view ns) const {
  std::vector<xmpp::Element> found = stanzas();
  std::erase_if(found, [ns](const xmpp::Element& stanza) { return !stanza.child(ns, "query"); });
  return found;
}

xmpp::Element FakeXmppServer::request(std::string_view ns) const {
  const std::vector<xmpp::Element> found = requests(ns);
  if (found.empty()) throw std::runtime_error("no request in " + std::string(ns) + " among: " + wire());
  return found.back();
}

// Settling first means that bytes still on their way are forgotten too, and don't turn up in the
// next look. The JID and the connection count are kept.
void FakeXmppServer::forget() {
  settle();
  const std::lock_guard lock(m_mutex);
  m_wire.clear();
  m_stanzas.clear();
}

void FakeXmppServer::onAccept(std::unique_ptr<xmpp::Connection> connection) {
  const std::lock_guard lock(m_mutex);
  m_connection = std::move(connection);
  m_connection->setHandlers({
      .onData = [this](std::string_view bytes) { onData(bytes); },
      .onClosed =
          [this](int) {
            const std::lock_guard closing(m_mutex);
            m_connected = false;
          },
  });
  // A stanza half read from the old connection would garble the new stream, so the reader starts
  // over along with the records.
  m_reader.reset();
  m_wire.clear();
  m_stanzas.clear();
  m_connected = true;
  ++m_connections;
}

void FakeXmppServer::onData(std::string_view bytes) {
  // Held for the whole batch, so onLogin() and onStanza() run with the mutex locked and must not
  // lock it again.
  const std::lock_guard lock(m_mutex);
  m_wire += bytes;
  for (const auto& [kind, element] : m_reader.feed(bytes)) {
    // The domain comes from the client's stream header, which precedes the login, so onLogin() can
    // build the JID from it.
    if (kind == xmpp::StreamEvent::Kind::Opened) m_domain = element.attr("to");
    if (kind != xmpp::StreamEvent::Kind::Stanza) continue;
    element.is(xmpp::kSaslNs, "zelvoauth") ? onLogin(element) : onStanza(element);
  }
}

void FakeXmppServer::onLogin(const xmpp::Element& login) {
  // The decoded text is split at its NUL bytes and the second part is the user: "\0abc\0pw" gives
  // "", "abc" and "pw", hence "abc". Text that isn't base64, or has no NUL, throws.
  const std::string user = base::split(base::decodeBase64(login.childText("auth")).value(), '\0').at(1);
  m_clientJid = user + '@' + m_domain + '/' + login.childText("resource");
  // The JID is already recorded here, so a test that answers the login itself can ask for it. It
  // must send the stream header too, since that is otherwise written only with the success below.
  if (!m_script.acceptsLogin) return;
  m_connection->write(std::string(kStreamHeader) + "<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><jid>" +
                      m_clientJid + "</jid></success>");
}

void FakeXmppServer::onStanza(const xmpp::Element& stanza) {
  // Pings are recorded before they are answered, so they show up in stanzas() and requests() as
  // well.
  m_stanzas.push_back(stanza);
  if (m_script.answersPings && stanza.child("google:relay", "query")) {
    m_connection->write(iq("result", stanza.attr("id"), {}, {}));
  }
}

}  // namespace support
