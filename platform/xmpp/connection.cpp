#include "xmpp/connection.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "base/message_loop.h"

namespace xmpp {

using asio::ip::tcp;

// Shared with the pending operations, which may complete after the connection is gone.
struct Connection::State : std::enable_shared_from_this<State> {
  enum class Phase { Idle, Connecting, Open, Closed };

  static constexpr std::chrono::milliseconds kLeavingProbe{250};

  explicit State(asio::io_context& io) : socket(io), probe(io) {}

  void finishConnecting() {
    if (phase != Phase::Connecting) return;
    asio::error_code error;
    socket.remote_endpoint(error);
    if (error) return fail(error);
    open();
    if (handlers.onConnected) handlers.onConnected();
  }

  void open() {
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    phase = Phase::Open;
    read();
    flush();
  }

  void read() {
    if (readPending || phase != Phase::Open) return;
    if (!reading) return watchForLeaving();
    readPending = true;
    socket.async_read_some(asio::buffer(input), [self = shared_from_this()](asio::error_code error, std::size_t size) {
      self->readPending = false;
      if (self->phase != Phase::Open) return;
      if (error) return self->fail(error);
      // The next read follows the handler, so that a handler that stops reading is brought nothing more; one that
      // throws does not deafen the connection.
      const std::string bytes(self->input.data(), size);
      try {
        if (self->handlers.onData) self->handlers.onData(bytes);
      } catch (...) {
        self->read();
        throw;
      }
      self->read();
    });
  }

  // A broken connection is reported by the pending read, so a failed write only leaves its bytes where they are.
  void flush() {
    if (phase != Phase::Open || awaitingRoom) return;
    asio::error_code error;
    while (!output.empty() && !error) output.erase(0, socket.write_some(asio::buffer(output), error));
    if (error != asio::error::would_block) return;
    awaitingRoom = true;
    socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](asio::error_code) {
      self->awaitingRoom = false;
      self->flush();
    });
  }

  // A peer that closes while it is not read would be heard of only once all that it sent before had been read, at the
  // pace of whoever holds the reading back. A reset is told at once. An orderly close cannot be told apart from more
  // bytes, which come with the same signal, so the socket is asked now and then.
  void watchForLeaving() {
    if (watching || phase != Phase::Open) return;
    watching = true;
    // Once only: urgent data would wake the wait again and again.
    socket.async_wait(tcp::socket::wait_error,
                      asio::bind_cancellation_slot(
                          stopWatching.slot(), [self = shared_from_this()](asio::error_code) { self->lookForPeer(); }));
    askAgainLater();
  }

  void askAgainLater() {
    probe.expires_after(kLeavingProbe);
    probe.async_wait([self = shared_from_this()](asio::error_code error) {
      if (error || !self->watching) return;
      self->lookForPeer();
      if (self->watching) self->askAgainLater();
    });
  }

  void lookForPeer() {
    if (phase != Phase::Open || reading) return;
    if (const std::optional<int> error = peerHasLeft()) peerLeft(*error);
  }

  void stopWatchingForLeaving() {
    if (!std::exchange(watching, false)) return;
    // The wait would otherwise stand before the next read, which could then miss the bytes that are already there.
    stopWatching.emit(asio::cancellation_type::all);
    probe.cancel();
  }

  // The system's error number, 0 for an orderly close, or nothing while the peer is still there.
  std::optional<int> peerHasLeft() {
    pollfd state{.fd = socket.native_handle(), .events = POLLRDHUP};
    if (::poll(&state, 1, 0) <= 0 || (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0) return std::nullopt;
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.native_handle(), SOL_SOCKET, SO_ERROR, &error, &size);
    return error;
  }

  void fail(asio::error_code error) { peerLeft(error == asio::error::eof ? 0 : error.value()); }

  void peerLeft(int error) {
    close();
    if (handlers.onClosed) handlers.onClosed(error);
  }

  void close() {
    asio::error_code ignored;
    socket.close(ignored);
    watching = false;
    probe.cancel(ignored);
    phase = Phase::Closed;
    // The state may outlive the connection for a while, in the handlers of its cancelled operations, and what a peer
    // that did not read has left in the buffer can be many megabytes.
    std::string().swap(output);
  }

  tcp::socket socket;
  Handlers handlers;
  Phase phase = Phase::Idle;
  std::array<char, kReadBytes> input{};
  std::string output;
  bool awaitingRoom = false;
  bool reading = true;
  bool readPending = false;
  bool watching = false;
  asio::cancellation_signal stopWatching;
  asio::steady_timer probe;
};

Connection::Connection(base::MessageLoop& loop) : m_state(std::make_shared<State>(loop.io())) {}

Connection::~Connection() { close(); }

void Connection::setHandlers(Handlers handlers) { m_state->handlers = std::move(handlers); }

bool Connection::connect(const std::string& ip, std::uint16_t port) {
  asio::error_code refusal;
  const tcp::endpoint peer(asio::ip::make_address(ip, refusal), port);
  if (refusal || m_state->phase != State::Phase::Idle) return false;
  tcp::socket& socket = m_state->socket;
  socket.open(peer.protocol(), refusal);
  if (!refusal) socket.non_blocking(true, refusal);
  if (refusal) return false;

  // Asio would report the system's refusal, such as a missing route, as late as the peer's, so the call is made here.
  const int early = ::connect(socket.native_handle(), peer.data(), static_cast<socklen_t>(peer.size())) ? errno : 0;
  if (early != 0 && early != EINPROGRESS && early != EAGAIN && early != ECONNREFUSED) {
    close();
    return false;
  }
  m_state->phase = State::Phase::Connecting;
  socket.async_wait(tcp::socket::wait_write, [state = m_state](asio::error_code) { state->finishConnecting(); });
  return true;
}

void Connection::write(std::string_view bytes) {
  if (m_state->phase == State::Phase::Closed) return;
  m_state->output += bytes;
  m_state->flush();
}

void Connection::close() { m_state->close(); }

void Connection::setReading(bool reading) {
  m_state->reading = reading;
  if (m_state->phase != State::Phase::Open) return;
  if (reading) m_state->stopWatchingForLeaving();
  m_state->read();
}

bool Connection::isOpen() const { return m_state->phase == State::Phase::Open; }

std::size_t Connection::unsentBytes() const { return m_state->output.size(); }

std::string Connection::remoteAddress() const {
  asio::error_code error;
  const tcp::endpoint peer = m_state->socket.remote_endpoint(error);
  return error ? std::string() : peer.address().to_string();
}

struct Listener::State : std::enable_shared_from_this<State> {
  static constexpr std::chrono::milliseconds kPauseAfterError{100};
  // At most this many waiting connections are taken in at each turn: one a turn would keep a newcomer in the kernel's
  // queue behind every connection that came before it, however little each of them costs once it is in.
  static constexpr std::size_t kAcceptsAtOnce = 64;

  State(base::MessageLoop& owner, const tcp::endpoint& endpoint, AcceptHandler handler)
      : loop(owner), acceptor(owner.io(), endpoint), onAccept(std::move(handler)) {
    acceptor.non_blocking(true);
  }

  void accept() {
    if (!acceptor.is_open()) return;
    acceptor.async_accept([self = shared_from_this()](asio::error_code error, tcp::socket socket) {
      if (!self->acceptor.is_open()) return;
      // An error such as a full descriptor table would repeat at once.
      if (error) return self->loop.postDelayed(kPauseAfterError, [self] { self->accept(); });
      std::vector<tcp::socket> arrived;
      arrived.push_back(std::move(socket));
      // The acceptor does not block: once the kernel's queue is empty, the next accept fails with "would block".
      for (asio::error_code drained; arrived.size() < kAcceptsAtOnce && !drained;) {
        tcp::socket next = self->acceptor.accept(drained);
        if (!drained) arrived.push_back(std::move(next));
      }
      self->accept();
      for (tcp::socket& each : arrived) {
        auto connection = std::make_unique<Connection>(self->loop);
        connection->m_state->socket = std::move(each);
        connection->m_state->open();
        self->onAccept(std::move(connection));
      }
    });
  }

  base::MessageLoop& loop;
  tcp::acceptor acceptor;
  AcceptHandler onAccept;
};

Listener::Listener(base::MessageLoop& loop, const std::string& ip, std::uint16_t port, AcceptHandler onAccept)
    : m_state(std::make_shared<State>(loop, tcp::endpoint(asio::ip::make_address(ip), port), std::move(onAccept))),
      m_port(m_state->acceptor.local_endpoint().port()) {
  loop.post([state = m_state] { state->accept(); });
}

Listener::~Listener() {
  asio::error_code ignored;
  m_state->acceptor.close(ignored);
}

bool isIpAddress(const std::string& text) {
  asio::error_code error;
  asio::ip::make_address(text, error);
  return !error;
}

std::vector<std::string> resolveIpv4(const std::string& host) {
  asio::io_context io;
  asio::error_code ignored;
  std::vector<std::string> addresses;
  for (const auto& entry : tcp::resolver(io).resolve(tcp::v4(), host, "", tcp::resolver::flags(), ignored)) {
    addresses.push_back(entry.endpoint().address().to_string());
  }
  return addresses;
}

}  // namespace xmpp
