#include "server/session.h"

#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/text.h"
#include "server/addresses.h"
#include "xmpp/namespaces.h"

namespace server {
namespace {

constexpr std::size_t kMaxStanzaBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxUnsentBytes = std::size_t{16} << 20;

}  // namespace

Session::Session(Owner& owner, std::unique_ptr<xmpp::Connection> connection, std::string streamId)
    : m_owner(owner), m_connection(std::move(connection)), m_reader(kMaxStanzaBytes), m_streamId(std::move(streamId)) {
  m_connection->setHandlers(
      {.onData = [this](std::string_view bytes) { onData(bytes); }, .onClosed = [this](int) { drop(); }});
}

void Session::write(std::string_view text) {
  if (m_ended || m_owner.isSilent()) return;
  m_connection->write(text);
  if (m_connection->unsentBytes() > kMaxUnsentBytes) drop();
}

void Session::endWithError(std::string_view condition) {
  openStream();
  endStream("<stream:error>" + xmpp::Element(xmpp::kStreamErrorNs, condition).toString() + "</stream:error>");
}

void Session::endStream(const std::string& lastWords) {
  write(lastWords + "</stream:stream>");
  drop();
}

void Session::drop() {
  if (std::exchange(m_ended, true)) return;
  m_connection->close();
  m_owner.onEnded(*this);
}

void Session::onData(std::string_view bytes) {
  for (const xmpp::StreamEvent& event : m_reader.feed(bytes)) {
    if (!m_ended && !m_owner.isSilent()) onEvent(event);
  }
}

void Session::onEvent(const xmpp::StreamEvent& event) {
  switch (event.kind) {
    case xmpp::StreamEvent::Kind::Opened:
      m_domain = event.element.attr("to");
      return openStream();
    case xmpp::StreamEvent::Kind::Stanza:
      return m_account ? m_owner.onStanza(*this, event.element) : logIn(event.element);
    case xmpp::StreamEvent::Kind::Closed:
      return endStream({});
    case xmpp::StreamEvent::Kind::Error:
      return endWithError("not-well-formed");
  }
}

// No stream features follow: the client has sent its credentials already and takes anything but their verdict amiss.
void Session::openStream() {
  if (std::exchange(m_opened, true)) return;
  write("<stream:stream from=\"" + xmpp::escape(m_domain) + "\" id=\"" + m_streamId +
        "\" version=\"1.0\" xmlns:stream=\"" + std::string(xmpp::kStreamNs) + "\" xmlns=\"jabber:client\">");
}

void Session::logIn(const xmpp::Element& login) {
  enum PlainField { kActingAs, kUser, kPassword, kFieldCount };
  const auto fields = base::split(base::decodeBase64(login.childText("auth")).value_or(""), '\0');
  if (login.is(xmpp::kSaslNs, "zelvoauth") && fields.size() == kFieldCount && !fields[kPassword].empty()) {
    m_jid = xmpp::Jid(fields[kUser], m_domain, login.childText("resource"));
    if (!m_jid.node().empty() && (m_jid.domain() == kLiveDomain || m_jid.domain() == kGuestDomain)) {
      m_account = m_owner.authenticate(m_jid.bare().str(), fields[kPassword]);
    }
  }
  if (!m_account) {
    xmpp::Element failure(xmpp::kSaslNs, "failure");
    failure.addChild("not-authorized");
    return endStream(failure.toString());
  }
  write(xmpp::Element(xmpp::kSaslNs, "success").addTextChild("jid", m_jid.str()).toString());
  m_owner.onLoggedIn(*this);
}

}  // namespace server
