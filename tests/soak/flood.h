#pragma once

#include <sys/types.h>
#include <chrono>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "tests/server/raw_client.h"

// Floods of the practice server, in real time, by machines of one network, while an honest player tries to log in. The
// server runs in a process of its own, under the usual limit of descriptors, so the attackers' sockets do not count
// against it.
namespace flood {

using SteadyClock = std::chrono::steady_clock;
using server::RawClient;

// What the game's client allows a login before it gives up.
inline constexpr std::chrono::seconds kLoginPatience{30};

// Under the address sanitizer the server does a few times less in the same time, while its budgets, which are of
// bytes, let a crowd ask as much as ever: there, a crowd of machines that would keep a release build's server busy is
// this many times smaller.
#ifdef __SANITIZE_ADDRESS__
inline constexpr std::size_t kSanitizerSlowdown = 4;
#else
inline constexpr std::size_t kSanitizerSlowdown = 1;
#endif

// The practice server in a child process, which lives as long as this object.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& data);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  std::size_t descriptors() const;
  // The child's resident memory, in bytes.
  long residentBytes() const;
  // What the child has written to the disk so far, in bytes.
  long diskWrittenBytes() const;

  std::uint16_t port = 0;
  std::uint16_t webPort = 0;

 private:
  pid_t m_child = -1;
  int m_control = -1;
};

bool waitForText(RawClient& client, std::string& text, std::string_view wanted, SteadyClock::time_point deadline);

// As the game's client logs in: a refused or dropped try is made again a second later, until it has taken too long.
// The seconds that it took, or nothing.
std::optional<double> logIn(std::uint16_t port, const std::string& user, const std::string& from = "127.0.0.1");

// Tries `count` logins one after the other, each for a user of its own unless `user` is given, and prints how they
// went. How many got in.
int honestLogins(std::uint16_t port, const std::string& attack, int count, const std::string& user = {});

// What a client of a flood may have in its socket's send buffer: however many clients the server holds back, what they
// have sent and the server has not read stays a few hundred megabytes at most.
inline constexpr int kFloodSendBuffer = 64 * 1024;

// Clients on threads of their own, each with a send buffer of kFloodSendBuffer, that do what `act` says with each of
// their sockets, over and over, until the flood is destroyed. `act` returns false to have its client replaced by a new
// one.
class Flood {
 public:
  using Open = std::function<RawClient(std::size_t index)>;
  using Act = std::function<bool(RawClient& client)>;

  Flood(std::size_t clients, const Open& open, const Act& act, std::size_t threads = 8);

 private:
  std::list<std::jthread> m_threads;
};

// The address of the machine of client `index`, with `perMachine` clients each, in the loopback network 127.0.SUBNET.
std::string machine(std::size_t index, std::size_t perMachine = 16, int subnet = 20);

// Sends the stanza whenever the socket has room, and reads whatever comes.
bool keepAsking(RawClient& client, const std::string& stanza);

std::string request(const std::string& xmlns);

RawClient loggedIn(std::uint16_t port, const std::string& from, const std::string& user,
                   const std::string& password = "secret");

}  // namespace flood
