#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <map>
#include <random>
#include <thread>

#include "base/clock.h"
#include "base/text.h"
#include "server/practice_server.h"
#include "tests/server/raw_client.h"
#include "tests/support/temporary_folder.h"

// Floods of the practice server, in real time, by machines of one network, while an honest player tries to log in. The
// server runs in a process of its own, under the usual limit of descriptors, so the attackers' sockets do not count
// against it. Each attack prints how long the honest logins took.
namespace {

using namespace std::chrono_literals;
using server::RawClient;
using SteadyClock = std::chrono::steady_clock;

// What the game's client allows a login before it gives up.
constexpr auto kLoginPatience = 30s;
constexpr rlim_t kDescriptorLimit = 1024;

std::uint16_t portIn(const std::string& address) {
  return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

// The practice server in a child process, which lives as long as this object.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& data) {
    std::array<int, 2> ports{};
    std::array<int, 2> control{};
    if (pipe(ports.data()) != 0 || pipe(control.data()) != 0) throw std::runtime_error("no pipe");
    m_child = fork();
    if (m_child == 0) {
      close(ports[0]);
      close(control[1]);
      const rlimit limit{.rlim_cur = kDescriptorLimit, .rlim_max = kDescriptorLimit};
      setrlimit(RLIMIT_NOFILE, &limit);
      base::Clock::runFreely();
      const server::PracticeServer practice({.dataFolder = data, .assetsFolder = data, .seed = 1});
      const std::array<std::uint16_t, 2> bound = {practice.port(), portIn(practice.webAddress())};
      if (write(ports[1], bound.data(), sizeof bound) != sizeof bound) _exit(1);
      char ignored = 0;
      while (read(control[0], &ignored, 1) > 0) {
      }
      _exit(0);
    }
    close(ports[1]);
    close(control[0]);
    m_control = control[1];
    std::array<std::uint16_t, 2> bound{};
    if (read(ports[0], bound.data(), sizeof bound) != sizeof bound) throw std::runtime_error("no server");
    close(ports[0]);
    port = bound[0];
    webPort = bound[1];
  }
  ~ServerProcess() {
    close(m_control);
    waitpid(m_child, nullptr, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  std::size_t descriptors() const {
    return static_cast<std::size_t>(
        std::ranges::distance(std::filesystem::directory_iterator("/proc/" + std::to_string(m_child) + "/fd")));
  }

  std::uint16_t port = 0;
  std::uint16_t webPort = 0;

 private:
  pid_t m_child = -1;
  int m_control = -1;
};

bool waitForText(RawClient& client, std::string& text, std::string_view wanted, SteadyClock::time_point deadline) {
  while (SteadyClock::now() < deadline) {
    text += client.read();
    if (base::contains(text, wanted)) return true;
    if (client.isClosed()) return base::contains(text += client.read(), wanted);
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// As the game's client logs in: a refused or dropped try is made again a second later, until it has taken too long.
// The seconds that it took, or nothing.
std::optional<double> logIn(std::uint16_t port, const std::string& user, const std::string& from = "127.0.0.1") {
  const auto start = SteadyClock::now();
  const auto deadline = start + kLoginPatience;
  while (SteadyClock::now() < deadline) {
    try {
      RawClient client(port, from);
      client.sendLogin(user, "secret");
      std::string text;
      if (waitForText(client, text, "<success", deadline)) {
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
      }
    } catch (const std::runtime_error&) {
    }
    std::this_thread::sleep_for(1s);
  }
  return std::nullopt;
}

// Tries `count` logins one after the other, each for a user of its own unless `user` is given, and prints how they
// went.
int honestLogins(std::uint16_t port, const std::string& attack, int count, const std::string& user = {}) {
  int in = 0;
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    const auto seconds = logIn(port, user.empty() ? "honest" + std::to_string(i) : user);
    if (seconds) {
      ++in;
      times.push_back(*seconds);
    }
  }
  std::cout << attack << ": " << in << " of " << count << " honest logins in";
  if (!times.empty()) {
    std::vector<std::string> seconds;
    for (const double time : times) seconds.push_back(std::to_string(time));
    std::cout << ", in " << base::join(seconds, ", ") << " s";
  }
  std::cout << std::endl;
  return in;
}

// Clients on threads of their own that do what `act` says with each of their sockets, over and over, until the flood
// is destroyed. `act` returns false to have its client replaced by a new one.
class Flood {
 public:
  using Open = std::function<RawClient(std::size_t index)>;
  using Act = std::function<bool(RawClient& client)>;

  Flood(std::size_t clients, const Open& open, const Act& act, std::size_t threads = 8) {
    for (std::size_t thread = 0; thread < threads; ++thread) {
      m_threads.emplace_back([=](const std::stop_token& stop) {
        std::vector<std::optional<RawClient>> mine;
        for (std::size_t i = thread; i < clients; i += threads) {
          try {
            mine.emplace_back(open(i));
          } catch (const std::runtime_error&) {
            mine.emplace_back();
          }
        }
        while (!stop.stop_requested()) {
          for (std::size_t slot = 0; slot < mine.size() && !stop.stop_requested(); ++slot) {
            if (mine[slot] && act(*mine[slot])) continue;
            mine[slot].reset();
            try {
              mine[slot].emplace(open(thread + slot * threads));
            } catch (const std::runtime_error&) {
            }
          }
          std::this_thread::sleep_for(1ms);
        }
      });
    }
  }

 private:
  std::list<std::jthread> m_threads;
};

std::string machine(std::size_t index, std::size_t perMachine = 16, int subnet = 20) {
  return "127.0." + std::to_string(subnet + index / perMachine / 256) + "." +
         std::to_string(index / perMachine % 256 + 1);
}

// Sends the stanza whenever the socket has room, and reads whatever comes.
bool keepAsking(RawClient& client, const std::string& stanza) {
  if (client.isClosed()) return false;
  client.read();
  for (int i = 0; i < 8 && client.hasRoom(); ++i) client.send(stanza);
  return true;
}

std::string request(const std::string& xmlns) {
  return "<iq type='get' id='f' to='game.lorba.test'><query xmlns='" + xmlns + "'/></iq>";
}

RawClient loggedIn(std::uint16_t port, const std::string& from, const std::string& user,
                   const std::string& password = "secret") {
  RawClient client(port, from);
  client.sendLogin(user, password);
  return client;
}

// An accounts file of many players, as four minutes of account creation from a few machines would leave.
void writeManyAccounts(const std::filesystem::path& data, int count) {
  std::filesystem::create_directories(data);
  std::ofstream file(data / "accounts.json");
  std::mt19937 random(1);
  file << "[";
  for (int i = 0; i < count; ++i) {
    file << (i ? "," : "") << R"({"jid":"many)" << i << R"(@guest.lorba.test","name":"Guest )" << i << R"(","coins":)"
         << random() % 100'000 << "}";
  }
  file << "]";
}

class ServerFlood : public testing::Test {
 protected:
  support::TemporaryFolder folder;
};

TEST_F(ServerFlood, LeaderboardRequestsOverManyAccounts) {
  writeManyAccounts(folder.path(), 114'000);
  const ServerProcess practice(folder.path());
  EXPECT_EQ(honestLogins(practice.port, "many accounts, quiet", 2), 2);
  {
    const Flood flood(
        15, [&](std::size_t i) { return loggedIn(practice.port, "127.0.5.1", "board" + std::to_string(i)); },
        [](RawClient& client) { return keepAsking(client, request("vyn:iq:globalleaderboard")); }, 15);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(honestLogins(practice.port, "15 sessions asking for the leaderboard", 2), 2);
  }
  EXPECT_EQ(honestLogins(practice.port, "after the leaderboard flood", 1), 1);
}

TEST_F(ServerFlood, ManySessionsThatReadTheirAnswersButFloodRequests) {
  const ServerProcess practice(folder.path());
  const Flood flood(
      600, [&](std::size_t i) { return loggedIn(practice.port, machine(i), "flood" + std::to_string(i)); },
      [](RawClient& client) { return keepAsking(client, request("vyn:iq:playerinfo")); });
  // Once they have all logged in and spent the reserve that each session starts with.
  std::this_thread::sleep_for(15s);
  EXPECT_EQ(honestLogins(practice.port, "600 sessions flooding requests", 4), 4);
}

TEST_F(ServerFlood, AccountsCreatedFromOneMachine) {
  const ServerProcess practice(folder.path());
  std::atomic<int> created = 0;
  {
    std::atomic<int> next = 0;
    const Flood flood(
        4, [&](std::size_t i) { return loggedIn(practice.port, machine(i, 1, 6), "new" + std::to_string(next++)); },
        [&](RawClient& client) {
          std::string text;
          if (waitForText(client, text, "<success", SteadyClock::now() + 5s)) ++created;
          return false;
        },
        4);
    std::this_thread::sleep_for(20s);
  }
  std::cout << "accounts created in 20 s from 4 machines: " << created << std::endl;
  EXPECT_LT(created, 100);
}

TEST_F(ServerFlood, IdleConnectionsReopenedWhenDropped) {
  const ServerProcess practice(folder.path());
  const Flood flood(
      640, [&](std::size_t i) { return RawClient(practice.port, machine(i)); },
      [](RawClient& client) { return !client.isClosed(); });
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(honestLogins(practice.port, "640 idle connections, reopened", 5), 5);
}

TEST_F(ServerFlood, LoggedInConnectionsThatTrickleASpaceAMinute) {
  const ServerProcess practice(folder.path());
  const Flood flood(
      640, [&](std::size_t i) { return loggedIn(practice.port, machine(i), "trickle" + std::to_string(i)); },
      [&](RawClient& client) {
        client.read();
        if (client.isClosed()) return false;
        thread_local std::map<const RawClient*, std::int64_t> lastSpace;
        const auto minute =
            std::chrono::duration_cast<std::chrono::minutes>(SteadyClock::now().time_since_epoch()).count();
        if (std::exchange(lastSpace[&client], minute) != minute) client.send(" ");
        return true;
      });
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(honestLogins(practice.port, "640 logged-in connections trickling spaces", 5), 5);
}

TEST_F(ServerFlood, PasswordGuessesForTheOwnersAccount) {
  const ServerProcess practice(folder.path());
  ASSERT_TRUE(logIn(practice.port, "honest0"));
  const Flood flood(
      16, [&](std::size_t) { return loggedIn(practice.port, "127.0.7.1", "honest0", "guess"); },
      [](RawClient& client) {
        client.read();
        return !client.isClosed();
      },
      1);
  std::this_thread::sleep_for(10s);
  EXPECT_EQ(honestLogins(practice.port, "guesses for the owner's account", 3, "honest0"), 3);
}

TEST_F(ServerFlood, StalledWebRequests) {
  const ServerProcess practice(folder.path());
  const Flood flood(
      1600,
      [&](std::size_t i) {
        RawClient client(practice.webPort, machine(i, 8, 30));
        client.send("GET /tips.txt HTTP/1.1\r\n");
        return client;
      },
      [](RawClient& client) { return !client.isClosed(); }, 200);
  std::this_thread::sleep_for(5s);
  std::cout << "the server holds " << practice.descriptors() << " descriptors" << std::endl;
  EXPECT_EQ(honestLogins(practice.port, "1,600 stalled web requests", 4), 4);
}

}  // namespace
