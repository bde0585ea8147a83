#include "session/xmpp_socket.h"

#include "base/message_loop.h"

using TlsState = xmpp::TlsClient::State;

XmppSocket::XmppSocket(XmppClientSettings& settings)
    : m_connection(*base::MessageLoop::current()), m_mayUseTls(settings.useTls) {
  settings.server.ResolveIP(/*force=*/false, /*useCache=*/true);
  m_connection.setHandlers({
      .onConnected =
          [this] {
            m_state = State::Open;
            SignalConnected.emit();
          },
      .onData = [this](std::string_view bytes) { OnData(bytes); },
      .onClosed = [this](int error) { SignalCloseEvent.emit(error); },
  });
}

bool XmppSocket::Connect(const SocketAddress& address) { return m_connection.connect(address.ip(), address.port()); }

std::string XmppSocket::Read(std::size_t limit) {
  std::string bytes = m_input.substr(0, limit);
  m_input.erase(0, bytes.size());
  return bytes;
}

void XmppSocket::Write(std::string_view bytes) {
  if (!m_tls) return m_connection.write(bytes);
  m_tls->send(bytes);
  m_connection.write(m_tls->takeOutgoing());
}

bool XmppSocket::Close() {
  if (m_state != State::Open) return false;
  m_connection.close();
  m_state = State::Closed;
  SignalClosed.emit();
  return true;
}

bool XmppSocket::StartTls(const std::string& domain) {
  if (!m_mayUseTls || m_tls || m_tls.emplace(domain).state() == TlsState::Failed) return false;
  m_state = State::TlsConnecting;
  m_connection.write(m_tls->takeOutgoing());
  return true;
}

void XmppSocket::OnData(std::string_view bytes) {
  m_input += m_tls ? Decrypt(bytes) : std::string(bytes);
  if (!m_input.empty()) SignalRead.emit();
}

std::string XmppSocket::Decrypt(std::string_view bytes) {
  xmpp::TlsClient& tls = *m_tls;  // NOLINT(bugprone-unchecked-optional-access): only OnData calls this, with TLS on
  std::string text = tls.receive(bytes);
  m_connection.write(tls.takeOutgoing());
  if (tls.state() == TlsState::Failed) {
    m_connection.close();
    m_state = State::Closed;
    SignalError.emit();
    return {};
  }
  if (m_state == State::TlsConnecting && tls.state() != TlsState::Handshaking) {
    m_state = State::TlsOpen;
    SignalSSLConnected.emit();
  }
  return text;
}
