/*
 * Plays whole games among bots on a message loop and checks, at each push the watched bot gets
 * until a winner shows, that no coin appears or vanishes. The games are built and polled on the
 * loop, while the test's own thread moves the time on. Each game folds what it saw into a
 * fingerprint, by which games of equal and different seeds are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>

#include "server/bots.h"
#include "server/tables/table.h"
#include "tests/server/table_view.h"
#include "tests/support/stepping.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// One game among four bots, watched through the pushes that the first of them gets.
class BotGame : private Clients {
 public:
  BotGame(base::MessageLoop& loop, const Stakes& stakes, std::uint64_t seed)
      : m_world(loop, m_accounts, *this, seed), m_table(m_world, m_limits, "table@game.lorba.test", stakes) {
    enrolBots(m_accounts);
    m_coinsAtFirst = coinsInAll();
    Account& first = recruitBot(m_accounts, m_world.whims);
    // Set before the seating, since push() drops whatever is for another JID.
    m_watcher = first.jid;
    m_table.seat(first);
  }

  bool isOver() const { return m_table.isClosed(); }
  std::size_t fingerprint() const { return m_fingerprint; }

 private:
  bool isOnline(const std::string& jid) const override { return jid == m_watcher; }
  void send(const std::string&, xmpp::Element) override {}

  void push(const std::string& jid, std::string_view, const xmpp::Element& query) override {
    if (jid != m_watcher || !m_view.winner.empty()) return;
    m_view.apply(query);
    // The factor makes the order of rolls and turns count, not just which ones came.
    m_fingerprint = m_fingerprint * 31 + std::hash<std::string>()(query.childText("dice_roll") + m_view.turn);
    EXPECT_EQ(coinsInAll(), m_coinsAtFirst);
    EXPECT_GE(m_table.game().pot, 0);
    for (const Account* account : m_accounts.all()) EXPECT_GE(account->coins, 0) << account->jid;
    if (m_view.winner.empty()) return;

    EXPECT_EQ(m_view.players.size(), 4u);
    for (const Seat& seat : m_table.game().seats) {
      EXPECT_EQ(m_view.players.at(seat.id).money, m_accounts.at(seat.id).coins);
      EXPECT_EQ(m_view.players.at(seat.id).square, seat.square);
    }
    // Posted, so that the table closes after this push has returned; the check for a winner above
    // lets it be posted only once.
    m_world.loop.post([this] { m_table.close(false); });
  }

  // A stake only moves between these places: four boots of 100 take 400 from the accounts and add
  // 400 to the pot.
  Coins coinsInAll() {
    Coins coins = m_table.game().pot + m_table.game().house;
    for (const Account* account : m_accounts.all()) coins += account->coins;
    return coins;
  }

  // The order matters: the world is built from the accounts, and the table from the world and the
  // limits.
  Accounts m_accounts;
  World m_world;
  PlayerLimits m_limits;
  Table m_table;
  std::string m_watcher;
  TableView m_view;
  Coins m_coinsAtFirst = 0;
  std::size_t m_fingerprint = 0;
};

// Plays one game for each seed, side by side, and returns their fingerprints.
std::vector<std::size_t> play(const Stakes& stakes, const std::vector<std::uint64_t>& seeds) {
  base::MessageLoop loop({.name = "tables", .onException = [](std::string_view what) { ADD_FAILURE() << what; }});
  // A list, since each world keeps its game as its clients and so the games must not move.
  std::list<BotGame> games;
  loop.send([&] {
    for (const std::uint64_t seed : seeds) games.emplace_back(loop, stakes, seed);
  });
  bool allOver = false;
  for (const auto deadline = base::Clock::now() + 3h; !allOver && base::Clock::now() < deadline;) {
    support::passTime(5s, 5s);
    loop.send([&] { allOver = std::ranges::all_of(games, &BotGame::isOver); });
  }
  // Stopped before the games are read here and destroyed, so that no task still touches them.
  loop.stop();
  EXPECT_TRUE(allOver);

  std::vector<std::size_t> fingerprints;
  for (const BotGame& game : games) fingerprints.push_back(game.fingerprint());
  return fingerprints;
}

void playAThousand(const Stakes& stakes) {
  constexpr std::size_t kAtOnce = 40;
  for (std::uint64_t seed = 0; seed < 1000 && !testing::Test::HasFailure();) {
    SCOPED_TRACE(testing::Message() << "seeds from " << seed);
    std::vector<std::uint64_t> seeds(kAtOnce);
    // Moves the seed on by 40, so 25 batches cover 0 to 999.
    std::ranges::generate(seeds, [&] { return seed++; });
    play(stakes, seeds);
  }
}

TEST(BotGames, AThousandClassicGamesEndAndConserveTheCoins) { playAThousand(classicStakes(kPublicBoot)); }

TEST(BotGames, AThousandEndlessRoundsEndAndConserveTheCoins) { playAThousand(kEndlessStakes); }

TEST(BotGames, TheSeedDecidesTheGame) {
  const auto games = play(classicStakes(kPublicBoot), {7, 8, 7});
  EXPECT_EQ(games[0], games[2]);
  EXPECT_NE(games[0], games[1]);
}

}  // namespace
}  // namespace server
