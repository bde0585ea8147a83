#include "server/web/timed_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

std::string addressOf(const sockaddr_storage& peer) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  const void* address = peer.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
  return inet_ntop(peer.ss_family, address, text.data(), text.size()) ? text.data() : "";
}

// Reads until a deadline for the whole request, and writes with a time-out for each step.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, const sockaddr_storage& peer, Clock::time_point readDeadline,
                 std::chrono::milliseconds writeTime)
      : m_socket(socket), m_peer(peer), m_readDeadline(readDeadline), m_writeTime(writeTime) {}

  bool is_readable() const override { return m_next < m_end || waitFor(POLLIN, untilDeadline()); }
  bool is_writable() const override { return waitFor(POLLOUT, m_writeTime); }

  ssize_t read(char* bytes, size_t size) override {
    if (m_next == m_end) {
      if (!waitFor(POLLIN, untilDeadline())) return -1;
      const ssize_t got = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
      if (got <= 0) return got;
      m_next = 0;
      m_end = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(size, m_end - m_next);
    std::copy_n(m_buffer.data() + m_next, taken, bytes);
    m_next += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    return send(m_socket, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = addressOf(m_peer);
    port = ntohs(reinterpret_cast<const sockaddr_in&>(m_peer).sin_port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &size);
    ip = addressOf(local);
    port = ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port);
  }
  socket_t socket() const override { return m_socket; }

 private:
  std::chrono::milliseconds untilDeadline() const {
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(m_readDeadline - Clock::now()),
                    std::chrono::milliseconds::zero());
  }

  bool waitFor(short event, std::chrono::milliseconds time) const {
    pollfd state{.fd = m_socket, .events = event};
    int ready = 0;
    while ((ready = poll(&state, 1, static_cast<int>(time.count()))) < 0 && errno == EINTR) {
    }
    return ready > 0;
  }

  socket_t m_socket;
  sockaddr_storage m_peer;
  Clock::time_point m_readDeadline;
  std::chrono::milliseconds m_writeTime;
  std::array<char, 4096> m_buffer{};
  std::size_t m_next = 0;
  std::size_t m_end = 0;
};

}  // namespace

bool TimedServer::admit(const std::string& address) {
  const std::scoped_lock lock(m_mutex);
  std::size_t& count = m_connections[address];
  if (count >= m_perAddress) return false;
  ++count;
  return true;
}

void TimedServer::release(const std::string& address) {
  const std::scoped_lock lock(m_mutex);
  if (--m_connections[address] == 0) m_connections.erase(address);
}

bool TimedServer::process_and_close_socket(socket_t socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size);
  const std::string address = addressOf(peer);
  bool served = false;
  if (admit(address)) {
    DeadlineStream stream(socket, peer, Clock::now() + m_requestTime, m_writeTime);
    bool closed = false;
    served = process_request(stream, true, closed, [](httplib::Request&) {});
    release(address);
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace server
