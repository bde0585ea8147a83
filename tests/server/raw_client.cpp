#include "tests/server/raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "base/base64.h"

namespace server {

RawClient::RawClient(std::uint16_t port, const std::string& from, int receiveBuffer)
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (receiveBuffer > 0) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  // Each send goes out as it is, however small: the kernel would otherwise hold back a byte while one is unanswered.
  const int noDelay = 1;
  setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  sockaddr_in local{.sin_family = AF_INET};
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    close(m_socket);
    throw std::runtime_error("cannot connect from " + from);
  }
}

RawClient::~RawClient() {
  if (m_socket >= 0) close(m_socket);
}

RawClient::RawClient(RawClient&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}

void RawClient::limitSendBuffer(int bytes) { setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes); }

void RawClient::send(std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = ::send(m_socket, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

void RawClient::sendLogin(const std::string& user, const std::string& password) { send(loginText(user, password)); }

std::string RawClient::loginText(const std::string& user, const std::string& password) {
  return R"(<stream:stream to="guest.lorba.test" version="1.0" xmlns:stream="http://etherx.jabber.org/streams" )"
         R"(xmlns="jabber:client"><zelvoauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><auth mechanism="PLAIN">)" +
         base::encodeBase64('\0' + user + '\0' + password) + "</auth><resource>Vyn</resource></zelvoauth>";
}

std::string RawClient::read(std::size_t most) {
  std::string text;
  std::array<char, 65536> buffer{};
  for (ssize_t got; text.size() < most && (got = recv(m_socket, buffer.data(),
                                                      std::min(buffer.size(), most - text.size()), MSG_DONTWAIT)) > 0;)
    text.append(buffer.data(), got);
  return text;
}

bool RawClient::hasRoom() const {
  pollfd state{.fd = m_socket, .events = POLLOUT};
  return poll(&state, 1, 0) > 0 && (state.revents & POLLOUT) != 0;
}

bool RawClient::isClosed() const {
  pollfd state{.fd = m_socket, .events = POLLRDHUP};
  return poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

}  // namespace server
