#include "session/xmpp_login_task.h"

#include "xmpp/namespaces.h"

namespace {

constexpr std::string_view kAuthErrorNs = "google:auth";

}  // namespace

XmppLoginTask::XmppLoginTask(const XmppClientSettings& settings, std::string streamLanguage)
    : m_sasl(settings),
      m_domain(settings.domain),
      m_streamLanguage(std::move(streamLanguage)),
      m_useTls(settings.useTls) {}

void XmppLoginTask::Start(Transport& transport) {
  if (m_useTls) {
    transport.Write(StreamHeader());
    if (!transport.StartTls(m_domain)) return Finish(XmppError::Tls);
  }
  const auto mechanism = m_sasl.CreateSaslMechanism(SaslPlainMechanism::kName);
  if (!mechanism) return Finish(XmppError::Auth);
  transport.Write(StreamHeader() + mechanism->StartSaslAuth().toString());
}

void XmppLoginTask::Advance(const xmpp::StreamEvent& event) {
  const bool closed = event.kind == xmpp::StreamEvent::Kind::Closed;
  switch (m_state) {
    case State::AwaitHeader:
      return OnHeader(event.element);
    case State::ReadEarlyFailure:
      if (event.element.is(xmpp::kSaslNs, "not-authorized")) Finish(XmppError::Unauthorized);
      if (closed) Finish(XmppError::Version);
      return;
    case State::AwaitResult:
      return closed ? Finish(XmppError::DocumentClosed) : OnResult(event.element);
    case State::Done:
      return;
  }
}

std::string XmppLoginTask::StreamHeader() const {
  const std::string language = m_streamLanguage.empty() ? "*" : xmpp::escape(m_streamLanguage);
  return "<stream:stream to=\"" + xmpp::escape(m_domain) + "\" xml:lang=\"" + language +
         R"(" version="1.0" oversion="2.0" xmlns:stream=")" + std::string(xmpp::kStreamNs) + "\" xmlns=\"" +
         std::string(xmpp::kClientNs) + "\">\r\n";
}

void XmppLoginTask::OnHeader(const xmpp::Element& header) {
  // A failure in place of the header reads as the stream itself, so its reasons follow as stanzas.
  if (header.is(xmpp::kSaslNs, "failure")) {
    m_state = State::ReadEarlyFailure;
    return;
  }
  const bool sound = header.is(xmpp::kStreamNs, "stream") && header.attr("xmlns") == xmpp::kClientNs &&
                     header.attr("version") == "1.0" && header.hasAttr("id");
  if (!sound) return Finish(XmppError::Version);
  m_streamId = header.attr("id");
  m_state = State::AwaitResult;
}

void XmppLoginTask::OnResult(const xmpp::Element& result) {
  if (!result.is(xmpp::kSaslNs, "success")) {
    return Finish(result.child(kAuthErrorNs, "missing-username") ? XmppError::MissingUsername
                                                                 : XmppError::Unauthorized);
  }
  m_fullJid = xmpp::Jid(result.childText("jid"));
  Finish(XmppError::None);
}

void XmppLoginTask::Finish(XmppError error) {
  m_error = error;
  m_state = State::Done;
}
