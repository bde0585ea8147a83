#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "tests/soak/flood.h"
#include "tests/support/temporary_folder.h"

// Fourteen sessions of a player's own machine each cost the machine as much as they may, in one of the ways that a
// crowd can, while the player logs in, starts a game and pings as the game's client does: the machine's budget is
// shared by what each session costs, so a player who asks for little is served soon. Each case prints its figures.
namespace {

using namespace std::chrono_literals;
using namespace flood;

constexpr std::size_t kCrowd = 14;
const std::string kMachine = "127.0.9.1";

double since(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

struct Crowd {
  const char* name;
  const char* doing;
  // What the player's login and its re-logins may take beside it.
  double loginSeconds;
  double reloginSeconds;
};

// A face of the game's size for the first of the bots, whose picture the greedy crowd asks for: about 28 KB answered.
void writeBotFace(const std::filesystem::path& assets) {
  std::mt19937 random(7);
  std::string face(21'000, '\0');
  for (char& byte : face) byte = static_cast<char>(random());
  std::ofstream(assets / "avatar_1.png", std::ios::binary) << face;
}

// One step of a crowd's client; false to have it replaced by a new one, which logs in.
bool actAs(const std::string& crowd, RawClient& client) {
  if (crowd == "pictures") {
    return keepAsking(client,
                      "<iq type='get' id='v' to='game.lorba.test'><query xmlns='zelvo:game:vcards'>"
                      "<fb_id>meera</fb_id></query></iq>");
  }
  if (crowd == "spaces") return keepAsking(client, std::string(4096, ' '));
  // Logs out as soon as it is in, and comes back.
  std::string text;
  if (!waitForText(client, text, "<success", SteadyClock::now() + 10ms)) return !client.isClosed();
  client.send("</stream:stream>");
  return false;
}

// How long the answer with this id took to come, or a minute and more.
double timeAnswer(RawClient& player, std::string& heard, const std::string& stanza, const std::string& id) {
  const auto start = SteadyClock::now();
  player.send(stanza);
  waitForText(player, heard, "id=\"" + id + "\"", start + 60s);
  return since(start);
}

class ServerShare : public testing::TestWithParam<Crowd> {
 protected:
  support::TemporaryFolder folder;
};

TEST_P(ServerShare, APlayerBesideACrowdOnItsOwnMachineLogsInPlaysAndPings) {
  const Crowd& crowd = GetParam();
  writeBotFace(folder.path());
  const ServerProcess practice(folder.path());
  const Flood flood(
      kCrowd, [&](std::size_t i) { return loggedIn(practice.port, kMachine, "crowd" + std::to_string(i)); },
      [&](RawClient& client) { return actAs(crowd.name, client); }, 7);
  // Long enough for the machine's reserve to be spent.
  std::this_thread::sleep_for(10s);

  auto start = SteadyClock::now();
  std::optional<RawClient> player(std::in_place, practice.port, kMachine);
  player->sendLogin("player", "secret");
  std::string heard;
  ASSERT_TRUE(waitForText(*player, heard, "<success", start + 60s)) << "no login in " << since(start) << " s";
  const double login = since(start);

  // The table's start comes once bots have taken the other seats; the player pings meanwhile, as the game's client
  // does, and on for a few seconds more.
  start = SteadyClock::now();
  player->send(
      "<iq type='get' id='join' to='game.lorba.test'><query xmlns='vyn:iq:jointable'><type>classic</type>"
      "<tablecost>1000</tablecost></query></iq>");
  double game = 0;
  double slowestPing = 0;
  std::vector<std::string> pings;
  const auto watchForTheGame = [&] {
    if (game == 0 && base::contains(heard, "vyn:iq:startgame")) game = since(start);
  };
  for (int ping = 0; since(start) < 60 && (game == 0 || ping < 15); ++ping) {
    const std::string id = "ping" + std::to_string(ping);
    const double seconds =
        timeAnswer(*player, heard, "<iq type='get' id='" + id + "'><query xmlns='google:relay'/></iq>", id);
    slowestPing = std::max(slowestPing, seconds);
    pings.push_back(std::to_string(seconds).substr(0, 4));
    watchForTheGame();
    for (const auto next = SteadyClock::now() + 1s; SteadyClock::now() < next; std::this_thread::sleep_for(10ms)) {
      heard += player->read();
      watchForTheGame();
    }
  }
  player.reset();

  double slowestRelogin = 0;
  std::vector<std::string> relogins;
  for (int i = 0; i < 3; ++i) {
    const double seconds = logIn(practice.port, "player", kMachine).value_or(60);
    slowestRelogin = std::max(slowestRelogin, seconds);
    relogins.push_back(std::to_string(seconds));
  }
  std::cout << "beside " << kCrowd << " sessions of its machine " << crowd.doing << ": a login in " << login
            << " s, the game started in " << game << " s, pings answered in " << slowestPing << " s at the most ("
            << base::join(pings, ", ") << "), re-logins in " << base::join(relogins, ", ") << " s" << std::endl;
  EXPECT_LT(login, crowd.loginSeconds);
  EXPECT_GT(game, 0) << "no game started";
  EXPECT_LT(game, 15);
  EXPECT_LT(slowestPing, 2);
  EXPECT_LT(slowestRelogin, crowd.reloginSeconds);
}

INSTANTIATE_TEST_SUITE_P(Crowds, ServerShare,
                         testing::Values(Crowd{"pictures", "asking for a bot's picture", 3, 5},
                                         Crowd{"logins", "logging in and out", 8, 10},
                                         Crowd{"spaces", "sending bytes that make no stanza", 3, 5}),
                         [](const auto& crowd) { return std::string(crowd.param.name); });

}  // namespace
