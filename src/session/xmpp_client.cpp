#include "session/xmpp_client.h"

#include <new>
#include <utility>
#include <vector>

#include "xmpp/namespaces.h"

using EventKind = xmpp::StreamEvent::Kind;

xmpp::Status XmppClient::Connect(const XmppClientSettings& settings, const std::string& language,
                                 std::unique_ptr<XmppSocket> socket) {
  if (!socket) return xmpp::Status::BadArgument;
  if (m_socket) return xmpp::Status::BadState;
  SetState(JabberState::Connecting);

  m_socket = std::move(socket);
  m_socket->SignalConnected.connect([this] { OnSocketConnected(); });
  m_socket->SignalRead.connect([this] { OnSocketRead(); });
  m_socket->SignalClosed.connect([this] { Close(XmppError::ConnectionClosed); });
  m_socket->SignalError.connect([this] { Close(XmppError::Tls); });

  m_login = std::make_unique<XmppLoginTask>(settings, language);
  m_settings = settings;
  m_settings.password.clear();
  return xmpp::Status::Ok;
}

void XmppClient::Start() {
  if (m_state != JabberState::Connecting) return;
  m_settings.server.ResolveIP(/*force=*/false, /*useCache=*/true);
  // The any address would reach whatever listens on this device and hand it the credentials. The owner's time-out ends
  // the attempt.
  if (!m_settings.server.HasUsableIP()) return;
  if (!m_socket->Connect(m_settings.server)) Close(XmppError::None);
}

xmpp::Status XmppClient::SendStanza(const xmpp::Element& stanza) {
  if (m_state == JabberState::None || m_state == JabberState::Closed) return xmpp::Status::BadState;
  if (m_login) {
    m_login->Hold(stanza);
  } else {
    Write(stanza.toString());
  }
  return xmpp::Status::Ok;
}

int XmppClient::GetErrorSubCode() const {
  if (!m_streamError) return 0;
  return m_streamError->child(xmpp::kStreamErrorNs, "conflict") ? kStreamErrorConflict : kStreamErrorOther;
}

void XmppClient::Write(std::string_view text) {
  SignalLogOutput.emit(text);
  m_socket->Write(text);
}

void XmppClient::OnSocketConnected() {
  if (m_state != JabberState::Connecting) return;
  SetState(JabberState::LoggingIn);
  m_login->Start(*this);
  FinishLoginIfDone();
}

void XmppClient::OnSocketRead() {
  for (std::string bytes; !(bytes = m_socket->Read(xmpp::Connection::kReadBytes)).empty();) {
    if (m_state == JabberState::Closed) continue;
    SignalLogInput.emit(bytes);
    std::vector<xmpp::StreamEvent> events;
    try {
      events = m_reader.feed(bytes);
    } catch (const std::bad_alloc&) {
      // The reader has let the stanza go and reads no further: the stream cannot be followed.
      Close(XmppError::Xml);
      continue;
    }
    for (const xmpp::StreamEvent& event : events) OnStreamEvent(event);
  }
}

void XmppClient::OnStreamEvent(const xmpp::StreamEvent& event) {
  if (m_state == JabberState::Closed) return;
  if (event.kind == EventKind::Error) return Close(XmppError::Xml);
  if (event.kind == EventKind::Stanza && event.element.is(xmpp::kStreamNs, "error")) {
    m_streamError = event.element;
    return Close(XmppError::Stream);
  }
  if (m_login) {
    m_login->Advance(event);
    return FinishLoginIfDone();
  }
  if (event.kind == EventKind::Closed) return Close(XmppError::DocumentClosed);
  m_runner.Dispatch(event.element);
}

void XmppClient::FinishLoginIfDone() {
  if (!m_login->IsDone()) return;
  const std::unique_ptr<XmppLoginTask> login = std::move(m_login);
  if (login->error() != XmppError::None) return Close(login->error());
  m_jid = login->fullJid();
  SetState(JabberState::LoggedIn);
  for (const xmpp::Element& stanza : login->held()) SendStanza(stanza);
}

void XmppClient::Close(XmppError error) {
  const JabberState before = std::exchange(m_state, JabberState::Closed);
  if (before == JabberState::Closed) return;
  m_error = error;
  if (before == JabberState::LoggedIn && error == XmppError::None) Write("</stream:stream>");
  if (m_socket) m_socket->Close();
  SignalStateChange.emit(JabberState::Closed);
}

void XmppClient::SetState(JabberState state) {
  m_state = state;
  SignalStateChange.emit(state);
}
