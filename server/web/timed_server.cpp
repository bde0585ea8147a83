#include "server/web/timed_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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
                 std::chrono::milliseconds writeTime, std::function<void()> onAnswer)
      : m_socket(socket),
        m_peer(peer),
        m_readDeadline(readDeadline),
        m_writeTime(writeTime),
        m_onAnswer(std::move(onAnswer)) {}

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
    if (m_onAnswer) std::exchange(m_onAnswer, {})();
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
  std::function<void()> m_onAnswer;  // Told once, at the first byte of the answer.
  std::array<char, 4096> m_buffer{};
  std::size_t m_next = 0;
  std::size_t m_end = 0;
};

}  // namespace

struct TimedServer::Held {
  socket_t socket = INVALID_SOCKET;
  sockaddr_storage peer{};
  std::string address;
  Clock::time_point since;
  bool atWork = false;
  bool answering = false;
  // Made room for: closed, or shut down for its worker to close. Set with the server's mutex held; read without it
  // only to pass over one that waits.
  std::atomic<bool> gone = false;
};

// The library hands each accepted connection over as a task, which only passes its socket to process_and_close_socket.
// It is run at once, on the accepting thread, so that the server takes the socket in before any worker is free, and
// can make room for it. The workers serve them in the order in which they came, so that those that give way to
// newcomers, the oldest, are the ones at work, and each that goes frees a worker. One that gave way before a worker
// reached it is closed already, and the worker passes on at once.
class TimedServer::Workers : public httplib::TaskQueue {
 public:
  Workers(TimedServer& server, std::size_t threads) : m_server(server) {
    for (std::size_t i = 0; i < threads; ++i) m_threads.emplace_back([this] { work(); });
  }

  void enqueue(std::function<void()> task) override {
    taken = INVALID_SOCKET;
    task();
    if (taken == INVALID_SOCKET) return;
    if (auto held = m_server.hold(taken)) {
      const std::scoped_lock lock(m_mutex);
      // Those that gave way while waiting are let go of before they pile up.
      if (m_waiting.size() >= kSweepAt)
        std::erase_if(m_waiting, [](const auto& waiting) { return waiting->gone.load(); });
      m_waiting.push_back(std::move(held));
      m_wake.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::scoped_lock lock(m_mutex);
      m_stopping = true;
      m_wake.notify_all();
    }
    m_threads.clear();
    for (const auto& held : m_waiting) m_server.abandon(held);
  }

  static thread_local socket_t taken;

 private:
  void work() {
    while (true) {
      std::shared_ptr<Held> held;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping) return;
        held = takeNext();
      }
      if (!held) continue;
      m_server.serve(held);
    }
  }

  // The newest few are looked at for a request that has come whole, so that picking one costs little however many
  // wait: a newcomer is among them, as are the crowd's, which are the ones that are still coming.
  static constexpr std::size_t kLookedAt = 16;
  static constexpr std::size_t kSweepAt = 1024;

  // With the mutex held. A newer request that has come whole goes before the oldest: it will not keep its worker
  // waiting, and those that do are the first to give way.
  std::shared_ptr<Held> takeNext() {
    while (!m_waiting.empty() && m_waiting.front()->gone) m_waiting.pop_front();
    if (m_waiting.empty()) return nullptr;
    auto next = m_waiting.begin();
    const std::size_t from = m_waiting.size() - std::min(m_waiting.size(), kLookedAt);
    for (auto newer = m_waiting.end(); newer != m_waiting.begin() + static_cast<std::ptrdiff_t>(from);) {
      --newer;
      if (!(*newer)->gone && hasComeWhole(**newer)) {
        next = newer;
        break;
      }
    }
    std::shared_ptr<Held> held = std::move(*next);
    m_waiting.erase(next);
    return held;
  }

  // A request without a body, as the game's client sends, has come whole with its blank line. A socket closed since
  // is at worst misjudged: peeking takes nothing from it.
  static bool hasComeWhole(const Held& held) {
    std::array<char, 2048> bytes{};
    const ssize_t got = recv(held.socket, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    return got > 0 &&
           std::string_view(bytes.data(), static_cast<std::size_t>(got)).find("\r\n\r\n") != std::string_view::npos;
  }

  TimedServer& m_server;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::shared_ptr<Held>> m_waiting;
  bool m_stopping = false;
  std::list<std::jthread> m_threads;
};

thread_local socket_t TimedServer::Workers::taken = INVALID_SOCKET;

TimedServer::TimedServer(const Limits& limits) : m_limits(limits) {
  new_task_queue = [this] { return std::make_unique<Workers>(*this, m_limits.threads).release(); };
}

bool TimedServer::process_and_close_socket(socket_t socket) {
  Workers::taken = socket;
  return true;
}

std::shared_ptr<TimedServer::Held> TimedServer::hold(socket_t socket) {
  auto held = std::make_shared<Held>();
  held->socket = socket;
  held->since = Clock::now();
  socklen_t size = sizeof held->peer;
  getpeername(socket, reinterpret_cast<sockaddr*>(&held->peer), &size);
  held->address = addressOf(held->peer);
  const std::scoped_lock lock(m_mutex);
  makeRoom(held->address);
  if (m_connections[held->address] >= m_limits.perAddress || m_held.size() >= m_limits.connections) {
    if (m_connections[held->address] == 0) m_connections.erase(held->address);
    close(socket);
    return nullptr;
  }
  ++m_connections[held->address];
  m_held.push_back(held);
  return held;
}

// Only requests that have not been answered yet give way: an answer is on its way out, within its own time limit.
void TimedServer::makeRoom(const std::string& address) {
  const auto countOf = [this](const std::string& from) {
    const auto found = m_connections.find(from);
    return found == m_connections.end() ? std::size_t{0} : found->second;
  };
  const bool addressFull = countOf(address) >= m_limits.perAddress;
  if (!addressFull && m_held.size() < m_limits.connections) return;
  auto oldest = m_held.end();
  for (auto held = m_held.begin(); held != m_held.end(); ++held) {
    if ((*held)->answering || (addressFull && (*held)->address != address)) continue;
    // The first of those from the address with most is the oldest of them.
    if (oldest == m_held.end() || countOf((*held)->address) > countOf((*oldest)->address)) oldest = held;
  }
  if (oldest == m_held.end()) return;
  const std::shared_ptr<Held> victim = *oldest;
  letGo(victim);
  victim->gone = true;
  // A worker that is reading it is woken to close it; one that has not reached it finds it closed.
  victim->atWork ? ::shutdown(victim->socket, SHUT_RDWR) : close(victim->socket);
}

void TimedServer::abandon(const std::shared_ptr<Held>& held) {
  const std::scoped_lock lock(m_mutex);
  if (held->gone.exchange(true)) return;
  letGo(held);
  close(held->socket);
}

void TimedServer::letGo(const std::shared_ptr<Held>& held) {
  m_held.remove(held);
  if (--m_connections[held->address] == 0) m_connections.erase(held->address);
}

void TimedServer::serve(const std::shared_ptr<Held>& held) {
  {
    const std::scoped_lock lock(m_mutex);
    if (held->gone) return;
    held->atWork = true;
  }
  DeadlineStream stream(held->socket, held->peer, held->since + m_limits.requestTime, m_limits.writeTime, [&] {
    const std::scoped_lock lock(m_mutex);
    held->answering = true;
  });
  bool closed = false;
  process_request(stream, true, closed, [](httplib::Request&) {});
  {
    const std::scoped_lock lock(m_mutex);
    if (!held->gone) letGo(held);
  }
  ::shutdown(held->socket, SHUT_RDWR);
  close(held->socket);
}

}  // namespace server
