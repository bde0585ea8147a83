#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/base64.h"
#include "server/accounts.h"
#include "tests/soak/flood.h"
#include "tests/support/temporary_folder.h"

// Crowds of accounts that each cost the server more than their own requests: social accounts by the thousand, as many
// machines make them within the throttle of account creation, and accounts with large pictures. Each step prints what
// the honest logins took and what the crowd's requests cost.
namespace {

using namespace std::chrono_literals;
using namespace flood;

constexpr std::size_t kMachines = 253;
constexpr std::size_t kAccountsEach = 20;
constexpr std::size_t kAccounts = kMachines * kAccountsEach;
// The machines that make accounts, and the players who ask for their friends' leaderboards over and over.
constexpr std::size_t kMakers = kMachines / kSanitizerSlowdown;
constexpr std::size_t kAskers = 600 / kSanitizerSlowdown;

std::string socialUser(std::size_t index) { return "fb_" + std::to_string(100'000 + index); }

// As the game's client logs in with a social network's account.
RawClient socialLogin(std::uint16_t port, const std::string& from, const std::string& user) {
  RawClient client(port, from);
  client.send(R"(<stream:stream to="live.lorba.test" version="1.0" xmlns:stream="http://etherx.jabber.org/streams" )"
              R"(xmlns="jabber:client"><zelvoauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><auth mechanism="PLAIN">)" +
              base::encodeBase64('\0' + user + '\0' + "secret") + "</auth><resource>Vyn</resource></zelvoauth>");
  return client;
}

// The crowd's accounts, as the server would have kept them, with their passwords.
void makeSocialAccounts(const std::filesystem::path& data) {
  server::Accounts accounts(data);
  std::vector<server::Account*> made;
  for (std::size_t i = 0; i < kAccounts; ++i) {
    made.push_back(&accounts.add(socialUser(i) + "@live.lorba.test", "Player " + std::to_string(i)));
  }
  constexpr std::size_t kThreads = 4;
  std::array<std::jthread, kThreads> hashing;
  for (std::size_t thread = 0; thread < kThreads; ++thread) {
    hashing[thread] = std::jthread([&made, thread] {
      for (std::size_t i = thread; i < made.size(); i += kThreads) made[i]->setPassword("secret");
    });
  }
  for (std::jthread& thread : hashing) thread.join();
  accounts.saveAll();
}

// The bytes of the answer to one request of a social player of the crowd, once the pushes of its login have come.
std::size_t answerBytes(std::uint16_t port, const std::string& xmlns) {
  RawClient client = socialLogin(port, machine(0, 1, 40), socialUser(0));
  std::string text;
  waitForText(client, text, "vyn:iq:inviteinfo", SteadyClock::now() + 10s);
  std::this_thread::sleep_for(1s);
  client.read();
  text.clear();
  client.send(request(xmlns));
  waitForText(client, text, "</query></iq>", SteadyClock::now() + kLoginPatience);
  return text.size();
}

// Reads until the reply to the request with this id has come whole; what came, or nothing.
std::string awaitReply(RawClient& client, const std::string& id) {
  std::string text;
  const auto deadline = SteadyClock::now() + kLoginPatience;
  if (!waitForText(client, text, "id=\"" + id + "\"", deadline)) return {};
  while (text.find("</iq>", text.find("id=\"" + id + "\"")) == std::string::npos && SteadyClock::now() < deadline) {
    text += client.read();
    std::this_thread::sleep_for(1ms);
  }
  return text;
}

std::string setPicture(const std::string& id, std::size_t bytes) {
  return "<iq type='set' id='" + id +
         "' to='game.lorba.test'><query xmlns='zelvo:game:vcards'><fb_id>x</fb_id><vcard><PHOTO><TYPE>png</TYPE>"
         "<BINVAL>" +
         base::encodeBase64(std::string(bytes, 'p')) + "</BINVAL></PHOTO></vcard></query></iq>";
}

std::uintmax_t accountsFilesBytes(const std::filesystem::path& data) {
  std::uintmax_t bytes = 0;
  for (const char* name : {"accounts.db", "accounts.db-wal"}) {
    if (std::filesystem::exists(data / name)) bytes += std::filesystem::file_size(data / name);
  }
  return bytes;
}

class ServerSocial : public testing::Test {
 protected:
  support::TemporaryFolder folder;
};

// Each machine makes its allowance of new accounts, one login after the other.
TEST_F(ServerSocial, ManySocialAccountsMadeFromManyMachines) {
  const ServerProcess practice(folder.path());
  std::array<std::atomic<std::size_t>, kMakers> madeBy{};
  std::atomic<std::size_t> made = 0;
  const auto start = SteadyClock::now();
  {
    const Flood flood(
        kMakers,
        [&](std::size_t i) {
          const std::size_t next = madeBy[i]++;
          if (next >= kAccountsEach) throw std::runtime_error("this machine has made its accounts");
          return socialLogin(practice.port, machine(i, 1, 40), socialUser(i * kAccountsEach + next));
        },
        [&](RawClient& client) {
          std::string text;
          if (waitForText(client, text, "<success", SteadyClock::now() + kLoginPatience)) ++made;
          return false;
        },
        32);
    // Once each new social account costs what the many before it make it cost.
    while (made < kMakers * kAccountsEach / 2 && SteadyClock::now() - start < 30s) {
      std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(honestLogins(practice.port, "while social accounts are made", 4), 4);
    // However long a busy machine makes it take, the accounts keep coming until all are made: a stall is the fault.
    std::size_t seen = made;
    for (auto lastMade = SteadyClock::now(); made < kMakers * kAccountsEach && SteadyClock::now() - lastMade < 15s;) {
      std::this_thread::sleep_for(100ms);
      if (const std::size_t now = made; now != seen) {
        seen = now;
        lastMade = SteadyClock::now();
      }
    }
  }
  std::cout << made << " social accounts made in " << std::chrono::duration<double>(SteadyClock::now() - start).count()
            << " s" << std::endl;
  EXPECT_EQ(made, kMakers * kAccountsEach);
  EXPECT_EQ(honestLogins(practice.port, "after the social accounts were made", 2), 2);
}

TEST_F(ServerSocial, FriendsLeaderboardsOfACrowdOfSocialPlayers) {
  makeSocialAccounts(folder.path());
  const ServerProcess practice(folder.path());
  const std::size_t contacts = answerBytes(practice.port, "vyn:iq:leaderboard");
  std::cout << "one friends' leaderboard among " << kAccounts << " social players: " << contacts << " bytes"
            << std::endl;
  EXPECT_LT(contacts, 20'000u);
  {
    const Flood flood(
        kAskers, [&](std::size_t i) { return socialLogin(practice.port, machine(i, 3, 40), socialUser(i)); },
        [](RawClient& client) { return keepAsking(client, request("vyn:iq:leaderboard")); }, 16);
    std::this_thread::sleep_for(10s);
    EXPECT_EQ(honestLogins(practice.port,
                           std::to_string(kAskers) + " social sessions asking for their friends' leaderboard", 2),
              2);
  }
  EXPECT_EQ(honestLogins(practice.port, "after the friends' leaderboard flood", 1), 1);
}

using ServerPictures = ServerSocial;

// Each player sets a picture as large as the client's largest, then one that the reserve of its session lets through at
// once, and then comes back twice; then a crowd asks for a picture over and over.
TEST_F(ServerPictures, LargePicturesOfManyPlayersAndRequestsForThem) {
  constexpr std::size_t kPlayers = 640;
  constexpr std::size_t kLargePicture = std::size_t{96} << 10;
  constexpr std::size_t kClientsPicture = 21'450;
  constexpr std::size_t kThreads = 32;
  const std::filesystem::path data = folder.path();
  std::optional<ServerProcess> practice(data);
  const auto forEachPlayer = [&](const std::function<void(RawClient&, std::size_t)>& visit) {
    std::array<std::jthread, kThreads> threads;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
      threads[thread] = std::jthread([&, thread] {
        for (std::size_t i = thread; i < kPlayers; i += kThreads) {
          RawClient client = loggedIn(practice->port, machine(i, 4, 50), "pic" + std::to_string(i));
          visit(client, i);
        }
      });
    }
  };
  std::atomic<int> refused = 0;
  forEachPlayer([&](RawClient& client, std::size_t) {
    std::string text;
    waitForText(client, text, "vyn:iq:inviteinfo", SteadyClock::now() + kLoginPatience);
    client.send(setPicture("clients", kClientsPicture));
    awaitReply(client, "clients");
    client.send(setPicture("large", kLargePicture));
    if (awaitReply(client, "large").find("type=\"error\"") != std::string::npos) ++refused;
  });
  const long written = practice->diskWrittenBytes();
  std::atomic<int> back = 0;
  for (int visit = 0; visit < 2; ++visit) {
    forEachPlayer([&](RawClient& client, std::size_t) {
      std::string text;
      back += waitForText(client, text, "vyn:iq:inviteinfo", SteadyClock::now() + kLoginPatience);
    });
  }
  std::cout << kPlayers << " players, " << refused << " large pictures refused; written to the disk " << written
            << " bytes by their first visits, " << practice->diskWrittenBytes() - written << " bytes by " << back
            << " logins after them; accounts files " << accountsFilesBytes(data) << " bytes" << std::endl;
  EXPECT_EQ(back, static_cast<int>(2 * kPlayers));
  EXPECT_EQ(refused, static_cast<int>(kPlayers));
  EXPECT_LT(accountsFilesBytes(data), kPlayers * (kClientsPicture * 4 / 3 + 4096));

  std::atomic<std::uint64_t> received = 0;
  {
    const std::string ask =
        "<iq type='get' id='v' to='game.lorba.test'><query xmlns='zelvo:game:vcards'>"
        "<fb_id>pic0</fb_id></query></iq>";
    const Flood flood(
        200, [&](std::size_t i) { return loggedIn(practice->port, machine(i, 16, 60), "ask" + std::to_string(i)); },
        [&](RawClient& client) {
          if (client.isClosed()) return false;
          received += client.read().size();
          for (int i = 0; i < 8 && client.hasRoom(); ++i) client.send(ask);
          return true;
        },
        16);
    std::this_thread::sleep_for(5s);
    EXPECT_EQ(honestLogins(practice->port, "200 sessions asking for a picture", 2), 2);
  }
  std::cout << "picture answers sent to 200 sessions: " << received << " bytes" << std::endl;
  EXPECT_EQ(honestLogins(practice->port, "after the picture requests", 1), 1);

  practice.reset();
  const auto start = SteadyClock::now();
  const server::Accounts restarted(data);
  std::cout << "the accounts load in " << std::chrono::duration<double>(SteadyClock::now() - start).count() << " s"
            << std::endl;
}

// A crowd's sessions open private tables, each a new one as soon as the last is made, and invite one honest player to
// every one: the player is pushed a few invitations a second, and logs in as ever meanwhile.
TEST_F(ServerSocial, AnInvitationStormReachesAnHonestPlayerAFewASecond) {
  constexpr std::size_t kStormers = 640 / kSanitizerSlowdown;
  constexpr auto kStorm = 20s;
  const ServerProcess practice(folder.path());
  RawClient honest = loggedIn(practice.port, "127.0.0.1", "honest");
  std::string heard;
  ASSERT_TRUE(waitForText(honest, heard, "vyn:iq:inviteinfo", SteadyClock::now() + kLoginPatience));

  // Each session has one createtable on its way at a time: a second would close the table that the first makes
  // before its invitation reaches it.
  struct Storming {
    bool asking = false;
    SteadyClock::time_point asked;
  };
  std::mutex mutex;
  std::map<const RawClient*, Storming> storming;
  std::size_t tablesMade = 0;
  const std::string create =
      "<iq type='set' id='c' to='game.lorba.test'><query xmlns='vyn:iq:createtable'><tablecost>500</tablecost></query>"
      "</iq>";
  const auto invite = [](const std::string& table) {
    return "<iq type='set' id='i' to='" + table +
           "'><query xmlns='vyn:iq:invitefriend'><id>honest@guest.lorba.test</id></query></iq>";
  };
  const auto count = [](const std::string& text, std::string_view what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++found;
    return found;
  };
  std::vector<std::size_t> perSecond;
  std::size_t withdrawn = 0;
  {
    const Flood flood(
        kStormers,
        [&](std::size_t i) { return loggedIn(practice.port, machine(i, 16, 60), "storm" + std::to_string(i)); },
        [&](RawClient& client) {
          if (client.isClosed()) return false;
          const std::string text = client.read();
          const std::scoped_lock lock(mutex);
          Storming& state = storming[&client];
          const auto now = SteadyClock::now();
          const auto ask = [&] {
            client.send(create);
            state = {.asking = true, .asked = now};
          };
          constexpr std::string_view kMade = "type=\"result\" id=\"c\" from=\"";
          if (const auto at = text.rfind(kMade); at != std::string::npos) {
            const std::size_t begin = at + kMade.size();
            ++tablesMade;
            client.send(invite(text.substr(begin, text.find('"', begin) - begin)));
            ask();
          } else if (text.find("type=\"error\" id=\"c\"") != std::string::npos) {
            state.asking = false;
          } else if (!state.asking && now - state.asked > 1s) {
            ask();
          }
          return true;
        },
        16);
    // The crowd logs in and gets going.
    std::this_thread::sleep_for(5s);
    heard += honest.read();
    std::size_t before = count(heard, "challenges you to a game!");
    const std::size_t withdrawnBefore = count(heard, "<destroy>");
    for (auto second = SteadyClock::now() + 1s; perSecond.size() < static_cast<std::size_t>(kStorm / 1s);
         second += 1s) {
      while (SteadyClock::now() < second) {
        heard += honest.read();
        std::this_thread::sleep_for(1ms);
      }
      const std::size_t now = count(heard, "challenges you to a game!");
      perSecond.push_back(now - before);
      before = now;
    }
    withdrawn = count(heard, "<destroy>") - withdrawnBefore;
    const std::scoped_lock lock(mutex);
    std::cout << tablesMade << " private tables opened from the start of the storm" << std::endl;
    EXPECT_FALSE(honest.isClosed());
  }
  const std::size_t invited = std::accumulate(perSecond.begin(), perSecond.end(), std::size_t{0});
  std::cout << kStormers << " sessions opening private tables and inviting one player: in "
            << std::chrono::duration<double>(kStorm).count() << " s it was pushed " << invited << " invitations ("
            << static_cast<double>(invited) / std::chrono::duration<double>(kStorm).count() << " a second, at most "
            << std::ranges::max(perSecond) << " in one second) and " << withdrawn << " withdrawals" << std::endl;
  EXPECT_LE(std::ranges::max(perSecond), 12u);
  EXPECT_LE(invited, static_cast<std::size_t>(3 * (kStorm / 1s)));
  EXPECT_EQ(honestLogins(practice.port, "after the invitation storm", 1), 1);
}

}  // namespace
