#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace server {

// A client that misbehaves, on a plain socket that it may bind to any address of the loopback network, so that one
// test can play several machines. Nothing of it runs on its own: it acts only when called.
class RawClient {
 public:
  // A small receive buffer makes a client that does not read pile up unsent bytes on the server sooner.
  explicit RawClient(std::uint16_t port, const std::string& from = "127.0.0.1", int receiveBuffer = 0);
  ~RawClient();
  RawClient(RawClient&& other) noexcept;
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  // The kernel lets a connection's send buffer grow to megabytes; a flood of hundreds that the server holds back would
  // fill the machine's memory for sockets with them, and slow every connection of the machine, other tests' too.
  void limitSendBuffer(int bytes);
  void send(std::string_view text);
  // The stream header and the credentials, in one go, as the game's client sends them.
  void sendLogin(const std::string& user, const std::string& password);
  static std::string loginText(const std::string& user, const std::string& password);
  // Whether the socket would take a few more stanzas without blocking.
  bool hasRoom() const;
  // What has come so far, taken from the socket, up to the most asked for: the rest stays for the server to wait on.
  std::string read(std::size_t most = std::numeric_limits<std::size_t>::max());
  // Whether the server has closed the connection, whether or not all that it sent has been read.
  bool isClosed() const;

 private:
  int m_socket = -1;
};

}  // namespace server
