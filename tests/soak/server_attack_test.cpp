#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <random>

#include "base/text.h"
#include "server/gateway.h"
#include "server/practice_server.h"
#include "tests/server/raw_client.h"
#include "tests/server/table_view.h"
#include "tests/server/test_client.h"
#include "tests/support/stepping.h"
#include "tests/support/temporary_folder.h"

// Two players play on at tables with bots while machines of the same network try every way to wear the server down.
namespace {

using namespace std::chrono_literals;
using server::RawClient;
using server::TableView;
using server::TestClient;

std::size_t openDescriptors() {
  return static_cast<std::size_t>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

std::uint16_t webPortOf(const server::PracticeServer& practice) {
  const std::string address = practice.webAddress();
  return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

// Each round it opens a few more hostile connections of a kind picked by chance, from machines of its own, and lets
// go of the oldest once it holds many.
class Attacker {
 public:
  Attacker(const server::PracticeServer& practice, unsigned seed)
      : m_port(practice.port()), m_webPort(webPortOf(practice)), m_random(seed) {
    RawClient poser(m_port, "127.0.9.1");
    poser.sendLogin("poser", "secret");
    // Nearly the largest picture that the server keeps, for the greedy to ask for.
    poser.send(
        "<iq type='set' id='v' to='game.lorba.test'><query xmlns='zelvo:game:vcards'><fb_id>poser</fb_id><vcard><PHOTO>"
        "<BINVAL>" +
        std::string(43'000, 'A') + "</BINVAL></PHOTO></vcard></query></iq>");
    support::settle();
  }

  void strike() {
    const std::string machine = "127.0." + std::to_string(10 + m_random() % 8) + "." + std::to_string(m_random() % 4);
    switch (m_random() % 5) {
      case 0:  // Never finishes the header.
        for (int i = 0; i < 20; ++i) open(m_port, machine).send("<stream:stream to='guest.lorba.test'");
        break;
      case 1:  // Guesses a player's password.
        for (int i = 0; i < 6; ++i) open(m_port, machine).sendLogin("asha", "guess" + std::to_string(m_random()));
        break;
      case 2:  // Asks for a big picture and never reads the answers.
        for (int i = 0; i < 4; ++i) {
          RawClient& greedy = open(m_port, machine, 4096);
          greedy.sendLogin("greedy" + std::to_string(m_random() % 64), "secret");
          for (int ask = 0; ask < 8; ++ask) {
            greedy.send(
                "<iq type='get' id='g' to='game.lorba.test'><query xmlns='zelvo:game:vcards'>"
                "<domain>guest.lorba.test</domain><fb_id>poser</fb_id></query></iq>");
          }
        }
        break;
      case 3:  // Starts web requests and never ends them.
        for (int i = 0; i < 8; ++i) open(m_webPort, machine).send("GET /tips.txt HTTP/1.1\r\nHost: x\r\n");
        break;
      default:  // Logs in and falls silent.
        for (int i = 0; i < 10; ++i)
          open(m_port, machine).sendLogin("mute" + std::to_string(m_random() % 64), "secret");
    }
    while (m_held.size() > kMostHeld) m_held.pop_front();
  }

  void goAway() { m_held.clear(); }

 private:
  static constexpr std::size_t kMostHeld = 400;

  RawClient& open(std::uint16_t port, const std::string& machine, int receiveBuffer = 0) {
    return m_held.emplace_back(port, machine, receiveBuffer);
  }

  std::uint16_t m_port;
  std::uint16_t m_webPort;
  std::mt19937 m_random;
  std::list<RawClient> m_held;
};

void playAlong(TestClient& player, const std::string& table, TableView& view) {
  for (const xmpp::Element& stanza : player.takeAll()) {
    if (stanza.attr("type") == "set" && stanza.attr("from") == table) view.apply(server::payloadOf(stanza));
  }
  if (view.turn == player.jid()) player.ask("vyn:iq:senddiceroll", "", table);
}

std::int64_t coinsOf(TestClient& player) {
  return server::numberIn(server::payloadOf(player.ask("vyn:iq:playerinfo", "<version>2</version><player/>")), "money");
}

class ServerAttack : public testing::TestWithParam<unsigned> {};

TEST_P(ServerAttack, GamesWithBotsEndWithTheRightCoinsWhileTheNetworkIsHostile) {
  support::TemporaryFolder folder;
  server::PracticeServer practice({.dataFolder = folder.path(), .assetsFolder = folder.path(), .seed = GetParam()});
  TestClient asha(practice.port(), "asha");
  TestClient ravi(practice.port(), "ravi");
  ASSERT_TRUE(asha.isLoggedIn() && ravi.isLoggedIn());
  support::settle();
  const std::size_t descriptorsAtFirst = openDescriptors();
  const long memoryAtFirst = residentKilobytes();
  Attacker attacker(practice, GetParam());

  constexpr int kGames = 3;
  for (int game = 0; game < kGames; ++game) {
    SCOPED_TRACE(game);
    const std::string table =
        asha.ask("vyn:iq:jointable", "<type>classic</type><tablecost>1000</tablecost>").attr("from");
    ASSERT_EQ(ravi.ask("vyn:iq:jointable", "<type>classic</type><tablecost>1000</tablecost>").attr("from"), table);
    TableView ashasView, ravisView;
    for (const auto deadline = base::Clock::now() + 2h; ashasView.winner.empty() || ravisView.winner.empty();) {
      ASSERT_LT(base::Clock::now(), deadline);
      attacker.strike();
      support::passTime(1s, 1s);
      playAlong(asha, table, ashasView);
      playAlong(ravi, table, ravisView);
      // Their keep-alive, which the game's client sends more often than this.
      if (ashasView.rolls % 20 == 0) {
        asha.ask("google:relay", "", "", "get");
        ravi.ask("google:relay", "", "", "get");
      }
      ASSERT_TRUE(asha.isConnected() && ravi.isConnected());
    }
    EXPECT_EQ(ashasView.winner, ravisView.winner);
    EXPECT_EQ(ashasView.players.at(asha.jid()).money, coinsOf(asha));
    EXPECT_EQ(ravisView.players.at(ravi.jid()).money, coinsOf(ravi));
    EXPECT_EQ(ashasView.players.at(ravi.jid()).money, ravisView.players.at(ravi.jid()).money);
    asha.ask("vyn:iq:leavetable", "", table);
    ravi.ask("vyn:iq:leavetable", "", table);
  }
  const long memoryUnderAttack = residentKilobytes();

  attacker.goAway();
  // The web service lets go of its sockets by its own time-outs, which are of real time.
  const auto settled = [&] { return openDescriptors() <= descriptorsAtFirst; };
  for (const auto giveUp = std::chrono::steady_clock::now() + 20s;
       !settled() && std::chrono::steady_clock::now() < giveUp;) {
    support::passTime(1s, 1s);
    asha.ask("google:relay", "", "", "get");
    ravi.ask("google:relay", "", "", "get");
  }
  EXPECT_EQ(openDescriptors(), descriptorsAtFirst);
  std::cout << "memory: " << memoryAtFirst / 1024 << " MB at first, " << memoryUnderAttack / 1024
            << " MB under attack, " << residentKilobytes() / 1024 << " MB after\n";
}

INSTANTIATE_TEST_SUITE_P(Seed, ServerAttack, testing::Range(1u, 5u));

}  // namespace
