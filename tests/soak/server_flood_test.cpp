#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/text.h"
#include "server/gateway.h"
#include "tests/soak/flood.h"
#include "tests/support/temporary_folder.h"

// Floods of the practice server while an honest player tries to log in. Each attack prints how long the honest logins
// took.
namespace {

using namespace std::chrono_literals;
using namespace flood;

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

// Asks for a page `count` times, one after the other, each from a connection of its own, and prints how it went. How
// many were answered within a few seconds.
int honestWebRequests(std::uint16_t port, const std::string& attack, int count) {
  int answered = 0;
  std::vector<std::string> seconds;
  for (int i = 0; i < count; ++i) {
    const auto asked = SteadyClock::now();
    try {
      RawClient honest(port);
      honest.send("GET /tips.txt HTTP/1.1\r\nHost: x\r\n\r\n");
      std::string text;
      if (waitForText(honest, text, "200 OK", asked + 5s)) {
        ++answered;
        seconds.push_back(std::to_string(std::chrono::duration<double>(SteadyClock::now() - asked).count()));
      }
    } catch (const std::runtime_error&) {
    }
  }
  std::cout << attack << ": " << answered << " of " << count << " honest web requests answered, in "
            << base::join(seconds, ", ") << " s" << std::endl;
  return answered;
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
  EXPECT_EQ(honestWebRequests(practice.webPort, "1,600 stalled web requests", 10), 10);
}

// Each connection logs in, and as soon as it is in, closes and comes back: the cost of logins, which a machine's
// connections share. The honest logins are taken once the machines have asked for more than their reserves pay for.
TEST_F(ServerFlood, LoginsAndReconnectsFromManyConnections) {
  constexpr std::size_t kConnections = 640;
  constexpr double kMachines = static_cast<double>(kConnections / 16);
  // A login costs its machine this much at the least, on top of what it writes; so the budgets pay for their reserves'
  // worth of logins at once, and then for so many a second, whatever the pace of the server.
  constexpr double kLoginCost = server::Gateway::kLoginCostBytes;
  constexpr double kReserveLogins = kMachines * server::Gateway::kAddressReserveBytes / kLoginCost;
  constexpr double kBudgetLoginsASecond = kMachines * server::Gateway::kAddressBytesPerSecond / kLoginCost;
  // A login of each machine may be on its way when the count is taken.
  constexpr double kUnderWay = kMachines;
  const ServerProcess practice(folder.path());
  std::atomic<int> logins = 0;
  const auto flooding = SteadyClock::now();
  const auto since = [](SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
  };
  {
    const Flood flood(
        kConnections, [&](std::size_t i) { return loggedIn(practice.port, machine(i), "again" + std::to_string(i)); },
        [&](RawClient& client) {
          std::string text;
          if (!waitForText(client, text, "<success", SteadyClock::now() + 10ms)) return !client.isClosed();
          ++logins;
          return false;
        });
    while (logins < kReserveLogins && since(flooding) < 120) std::this_thread::sleep_for(100ms);
    std::cout << "640 connections logging in and out: " << logins << " logins in " << since(flooding) << " s"
              << std::endl;
    const int loginsBefore = logins;
    const auto start = SteadyClock::now();
    for (int i = 0; i < 5; ++i) {
      const auto seconds = logIn(practice.port, "honest" + std::to_string(i));
      ASSERT_TRUE(seconds) << i;
      std::cout << "640 connections logging in and out: an honest login in " << *seconds << " s" << std::endl;
      EXPECT_LT(*seconds, 1);
    }
    std::this_thread::sleep_until(start + 10s);
    const int loginsInAll = logins;
    const double elapsed = since(flooding);
    std::cout << "logins a second from 40 machines: " << (loginsInAll - loginsBefore) / since(start) << " over 10 s, "
              << loginsInAll / elapsed << " over " << elapsed << " s; their budgets pay for " << kReserveLogins
              << " and then " << kBudgetLoginsASecond << " a second at the most" << std::endl;
    EXPECT_LE(loginsInAll, kReserveLogins + kBudgetLoginsASecond * elapsed + kUnderWay);
  }
  const auto after = logIn(practice.port, "honest0");
  ASSERT_TRUE(after);
  std::cout << "after the logins: an honest login in " << *after << " s" << std::endl;
  EXPECT_LT(*after, 1);
}

// Fourteen connections of one machine send spaces as fast as they can and keep its budget in debt, while a player on
// that machine logs in and pings as the game's client does: the held sessions of a machine take turns.
TEST_F(ServerFlood, APlayerBesideACrowdOnItsOwnMachine) {
  const ServerProcess practice(folder.path());
  const std::string crowdMachine = "127.0.9.1";
  const std::string spaces(4096, ' ');
  const Flood flood(
      14, [&](std::size_t i) { return loggedIn(practice.port, crowdMachine, "crowd" + std::to_string(i)); },
      [&](RawClient& client) { return keepAsking(client, spaces); }, 2);
  // Long enough for the machine's reserve to be spent.
  std::this_thread::sleep_for(10s);
  const auto since = [](SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
  };
  RawClient player(practice.port, crowdMachine);
  auto start = SteadyClock::now();
  player.sendLogin("player", "secret");
  std::string heard;
  ASSERT_TRUE(waitForText(player, heard, "<success", start + 60s)) << "no login in " << since(start) << " s";
  const double login = since(start);
  double slowest = 0;
  for (int i = 0; i < 10; ++i) {
    const std::string id = "ping" + std::to_string(i);
    start = SteadyClock::now();
    player.send("<iq type='get' id='" + id + "'><query xmlns='google:relay'/></iq>");
    ASSERT_TRUE(waitForText(player, heard, "id=\"" + id + "\"", start + 60s))
        << "no answer in " << since(start) << " s";
    slowest = std::max(slowest, since(start));
    std::this_thread::sleep_for(1s);
  }
  std::cout << "beside 14 connections of its machine sending spaces: a login in " << login << " s, pings answered in "
            << slowest << " s at the most" << std::endl;
  EXPECT_LT(login, 15);
  EXPECT_LT(slowest, 2);
}

// Machines that each hold as many half-sent web requests as they may, and send more as those are closed.
TEST_F(ServerFlood, HalfSentWebRequestsFromManyMachines) {
  const ServerProcess practice(folder.path());
  const Flood flood(
      32 * 8,
      [&](std::size_t i) {
        RawClient client(practice.webPort, machine(i, 8, 30));
        client.send("GET /tips.txt HTTP/1.1\r\n");
        return client;
      },
      [](RawClient& client) { return !client.isClosed(); }, 32);
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(honestWebRequests(practice.webPort, "256 half-sent web requests", 40), 40);
}

}  // namespace
