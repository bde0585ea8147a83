#pragma once

#include <memory>
#include <string>
#include <string_view>

struct ssl_st;

namespace xmpp {

// The client side of TLS, apart from any socket: bytes go in and come out. The server's chain is verified against the
// system's root certificates, and its certificate must carry the given name.
class TlsClient {
 public:
  enum class State { Handshaking, Open, Closed, Failed };

  // Begins the handshake; its first bytes wait in `takeOutgoing`.
  explicit TlsClient(const std::string& serverName);

  State state() const { return m_state; }

  // Takes bytes from the wire and returns the plain text that they complete.
  std::string receive(std::string_view bytes);
  // Takes plain text, which is held back until the handshake has succeeded.
  void send(std::string_view text);
  // The bytes that are ready for the wire.
  std::string takeOutgoing();

 private:
  void shakeHands();
  void sendHeldText();
  void noteOutcome(int result);

  std::unique_ptr<ssl_st, void (*)(ssl_st*)> m_ssl;
  State m_state = State::Failed;
  std::string m_held;
};

}  // namespace xmpp
