/*
 * Plays one client against a server on the loopback address. The constructor connects and logs in,
 * and from then on the data handler parses incoming bytes and queues the elements in m_inbox under
 * m_mutex. Outgoing text passes through write, which hands it to the message loop and settles, so
 * that ask can look for its reply straight afterwards. The functions that read the inbox settle
 * before they take the mutex, because onData needs the same mutex to deliver.
 */
#include "tests/server/test_client.h"

#include <algorithm>
#include <stdexcept>

#include "base/base64.h"
#include "tests/support/stepping.h"

namespace server {

using namespace std::chrono_literals;

namespace {

// Cannot collide with the ids that ask makes, which are "request1", "request2" and so on.
constexpr std::string_view kPingId = "keepalive";
constexpr auto kPingInterval = 30s;

}  // namespace

TestClient::TestClient(std::uint16_t port, const std::string& user, const std::string& password) {
  const std::string domain = user.starts_with("fb_") ? "live.lorba.test" : "guest.lorba.test";
  m_jid = user + "@" + domain;
  const auto setConnected = [this](bool connected) {
    const std::scoped_lock lock(m_mutex);
    m_connected = connected;
  };
  m_loop.send([&] {
    // The handlers outlive the constructor, so they copy setConnected, and with it the pointer to
    // this client, instead of referring to the local.
    m_connection.setHandlers({.onConnected = [=] { setConnected(true); },
                              .onData = [this](std::string_view bytes) { onData(bytes); },
                              .onClosed = [=](int) { setConnected(false); }});
    m_connection.connect("127.0.0.1", port);
  });
  if (!support::eventually([this] { return isConnected(); })) throw std::runtime_error("no connection");

  // The credentials are a zero byte, the user, another zero byte and the password: "ann" with
  // "secret" makes 11 bytes before the encoding.
  write("<stream:stream to=\"" + domain +
        R"(" xml:lang="*" version="1.0" oversion="2.0" xmlns:stream="http://etherx.jabber.org/streams" )"
        "xmlns=\"jabber:client\">\r\n"
        R"(<zelvoauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><auth mechanism="PLAIN">)" +
        base::encodeBase64('\0' + user + '\0' + password) +
        "</auth><version>2.0</version><platform>android</platform><resource>Vyn</resource>"
        "<language>english</language></zelvoauth>");
  const std::scoped_lock lock(m_mutex);
  // The size is checked before the two elements are read. A refused login does not throw, it only
  // leaves m_loggedIn false, and the elements stay in the inbox for the first takeAll.
  m_loggedIn = m_inbox.size() >= 2 && m_inbox[0].attr("version") == "1.0" && m_inbox[0].hasAttr("id") &&
               m_inbox[1].name().local == "success" && m_inbox[1].childText("jid") == m_jid + "/Vyn";
}

TestClient::~TestClient() {
  // The loop is stopped while the members still exist, since the handlers use the inbox and the
  // mutex.
  m_loop.send([this] { m_connection.close(); });
  support::settle();
  m_loop.stop();
}

bool TestClient::isConnected() const {
  const std::scoped_lock lock(m_mutex);
  return m_connected;
}

// The answers to keep-alive pings are nobody's business.
void TestClient::onData(std::string_view bytes) {
  const std::scoped_lock lock(m_mutex);
  for (xmpp::StreamEvent& event : m_reader.feed(bytes)) {
    if (event.element.attr("id") != kPingId) m_inbox.push_back(std::move(event.element));
  }
}

void TestClient::write(const std::string& text) {
  // Noted for every write, so a ping goes out only after 30 seconds without any.
  m_lastWritten = base::Clock::now();
  m_loop.send([&] { m_connection.write(text); });
  support::settle();
}

void TestClient::keepAlive() {
  if (base::Clock::now() - m_lastWritten < kPingInterval) return;
  write("<iq type='get' id='" + std::string(kPingId) + "'><query xmlns='google:relay'/></iq>");
}

xmpp::Element TestClient::ask(const std::string& xmlns, const std::string& children, const std::string& to,
                              const std::string& type) {
  const std::string id = "request" + std::to_string(++m_requests);
  // The quote after the id is closed by whichever part follows: id='request1'> without a
  // recipient, id='request1' to='x'> with one.
  write("<iq type='" + type + "' id='" + id + (to.empty() ? "" : "' to='" + to) + "'><query xmlns='" + xmlns + "'>" +
        children + "</query></iq>");
  const std::scoped_lock lock(m_mutex);
  const auto reply = std::ranges::find(m_inbox, id, [](const xmpp::Element& stanza) { return stanza.attr("id"); });
  return reply == m_inbox.end() ? xmpp::Element() : *reply;
}

std::vector<xmpp::Element> TestClient::takeAll() {
  support::settle();
  const std::scoped_lock lock(m_mutex);
  std::vector<xmpp::Element> all(m_inbox.begin(), m_inbox.end());
  m_inbox.clear();
  return all;
}

const xmpp::Element& Taken::value() const {
  if (!m_query) throw std::runtime_error(m_what);
  return *m_query;
}

Taken TestClient::take(const std::string& xmlns) {
  support::settle();
  const std::scoped_lock lock(m_mutex);
  const auto push = std::ranges::find_if(m_inbox, [&](const xmpp::Element& stanza) {
    return stanza.attr("type") == "set" && payloadOf(stanza).name().ns == xmlns;
  });
  if (push == m_inbox.end()) return {std::nullopt, m_jid + " has no push in " + xmlns};
  // Copied before the erase, which destroys the stanza that payloadOf refers into. With A, B and C
  // queued, taking B leaves C; a miss leaves the queue as it was.
  const xmpp::Element query = payloadOf(*push);
  m_inbox.erase(m_inbox.begin(), push + 1);
  return {query, {}};
}

xmpp::Element TestClient::await(const std::string& xmlns, std::chrono::seconds patience) {
  for (const auto deadline = base::Clock::now() + patience; base::Clock::now() <= deadline; support::passTime(100ms)) {
    if (auto query = take(xmlns)) return *query;
    keepAlive();
  }
  throw std::runtime_error(m_jid + " got no push in " + xmlns);
}

const xmpp::Element& payloadOf(const xmpp::Element& stanza) {
  // Static, so that the returned reference stays valid after the call.
  static const xmpp::Element kNothing;
  return stanza.children().empty() ? kNothing : stanza.children().front();
}

std::int64_t numberIn(const xmpp::Element& parent, std::string_view child) {
  // Throws std::invalid_argument when the text does not start with a number.
  return std::stoll(parent.childText(child));
}

const xmpp::Element& childOf(const xmpp::Element& parent, std::string_view local) {
  const xmpp::Element* const child = parent.child(local);
  if (!child) throw std::runtime_error("no <" + std::string(local) + "> in <" + parent.name().local + ">");
  return *child;
}

}  // namespace server
