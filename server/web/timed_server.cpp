#include "server/web/timed_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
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

// The library hands each accepted connection over as a task, which these workers run; a task beyond the cap is run at
// once, on the accepting thread, where it only closes its connection.
class TimedServer::Workers : public httplib::TaskQueue {
 public:
  Workers(std::size_t threads, std::size_t cap) : m_pool(threads), m_cap(cap) {}

  void enqueue(std::function<void()> task) override {
    if (m_held.fetch_add(1) >= m_cap) {
      --m_held;
      refusing = true;
      task();
      refusing = false;
      return;
    }
    m_pool.enqueue([this, task = std::move(task)] {
      task();
      --m_held;
    });
  }
  void shutdown() override { m_pool.shutdown(); }

  static thread_local bool refusing;

 private:
  httplib::ThreadPool m_pool;
  const std::size_t m_cap;
  std::atomic<std::size_t> m_held = 0;
};

thread_local bool TimedServer::Workers::refusing = false;

TimedServer::TimedServer(const Limits& limits) : m_limits(limits) {
  new_task_queue = [limits] { return std::make_unique<Workers>(limits.threads, limits.connections).release(); };
}

bool TimedServer::admit(const std::string& address) {
  const std::scoped_lock lock(m_mutex);
  std::size_t& count = m_connections[address];
  if (count >= m_limits.perAddress) return false;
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
  if (!Workers::refusing && admit(address)) {
    DeadlineStream stream(socket, peer, Clock::now() + m_limits.requestTime, m_limits.writeTime);
    bool closed = false;
    served = process_request(stream, true, closed, [](httplib::Request&) {});
    release(address);
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace server
