#pragma once

#include <sigc++/signal.h>

#include <optional>
#include <string>
#include <string_view>

#include "session/xmpp_client_settings.h"
#include "xmpp/connection.h"
#include "xmpp/tls_client.h"

// The client's connection for one attempt, with TLS on request. It lives on the XMPP thread, and its signals'
// receivers must not destroy it.
class XmppSocket {
 public:
  enum class State { Closed = 0, Open = 3, TlsConnecting = 4, TlsOpen = 5 };

  // Resolves the settings' server address if that is still to do.
  explicit XmppSocket(XmppClientSettings& settings);

  State state() const { return m_state; }

  // Whether the attempt is under way.
  bool Connect(const SocketAddress& address);
  // Up to `limit` of the bytes received; none when all have been read.
  std::string Read(std::size_t limit);
  void Write(std::string_view bytes);
  // Only an open socket without TLS can be closed this way.
  bool Close();
  // From now on output is held back until the server has proved to be `domain`.
  bool StartTls(const std::string& domain);

  sigc::signal<void()> SignalConnected;
  sigc::signal<void()> SignalSSLConnected;
  sigc::signal<void()> SignalRead;
  sigc::signal<void()> SignalClosed;
  // TLS failed, and the connection has been closed.
  sigc::signal<void()> SignalError;
  // The peer or the network closed the connection. The session does not listen, but waits for its time-outs: they lead
  // to a new login, where a socket error would send the player back to the login scene.
  sigc::signal<void(int error)> SignalCloseEvent;

 private:
  void OnData(std::string_view bytes);
  std::string Decrypt(std::string_view bytes);

  xmpp::Connection m_connection;
  const bool m_mayUseTls;
  std::optional<xmpp::TlsClient> m_tls;
  State m_state = State::Closed;
  std::string m_input;
};
