#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class MessageLoop;
}

namespace xmpp {

// A TCP connection without send delay. It is used and destroyed on its loop's thread (or once that has stopped, before
// the loop is destroyed). Handlers run on that thread, never inside a call to the connection and never after `close`
// or destruction; any of them may destroy the connection.
class Connection {
 public:
  struct Handlers {
    std::function<void()> onConnected = {};
    // At most `kReadBytes` at a time.
    std::function<void(std::string_view bytes)> onData = {};
    // Once, when the peer refused or closed the connection: the system's error number, or 0 for an orderly close.
    std::function<void(int error)> onClosed = {};
  };

  static constexpr std::size_t kReadBytes = 4096;

  explicit Connection(base::MessageLoop& loop);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void setHandlers(Handlers handlers);
  // Starts to connect to a literal IP address. False when not even an attempt can be made.
  bool connect(const std::string& ip, std::uint16_t port);
  // Never blocks: what the system does not take at once is kept and sent later, in order.
  void write(std::string_view bytes);
  // Closes at once; only what the system has already taken still reaches the peer.
  void close();
  // While not reading, what the peer sends waits in the system's buffers, and then the peer waits; one read that was
  // under way may still bring its bytes, but none does once `onData` has stopped reading. A close by the peer is
  // reported even then, at once, and what it sent that was not read is dropped.
  void setReading(bool reading);

  bool isOpen() const;
  // How much is waiting for a peer that does not read.
  std::size_t unsentBytes() const;
  // The peer's IP address as text; empty when not connected.
  std::string remoteAddress() const;

 private:
  friend class Listener;
  struct State;
  std::shared_ptr<State> m_state;
};

// Accepts connections. It may be built on any thread; otherwise the threading rules of `Connection` hold.
class Listener {
 public:
  // The receiver sets the connection's handlers before it returns; reading starts then.
  using AcceptHandler = std::function<void(std::unique_ptr<Connection>)>;

  // Port 0 takes a free one. Throws `std::system_error` when the address cannot be bound.
  Listener(base::MessageLoop& loop, const std::string& ip, std::uint16_t port, AcceptHandler onAccept);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  std::uint16_t port() const { return m_port; }

 private:
  struct State;
  std::shared_ptr<State> m_state;
  std::uint16_t m_port = 0;
};

// Whether the text is an IPv4 or IPv6 address.
bool isIpAddress(const std::string& text);

// The host's IPv4 addresses in the resolver's order; none when it is unknown. Blocks.
std::vector<std::string> resolveIpv4(const std::string& host);

}  // namespace xmpp
