#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "server/accounts.h"
#include "server/ranking.h"

namespace server {
namespace {

// The order that the leaderboards have always had: a stable sort by coins of the accounts in the order of their JIDs.
std::vector<const Account*> sortedWhole(Accounts& accounts) {
  const std::vector<Account*> all = accounts.all();
  std::vector<const Account*> order(all.begin(), all.end());
  std::ranges::stable_sort(order, std::greater(), &Account::coins);
  return order;
}

// Many changes of coins, with many ties among few amounts, each saved as the tables and the lobby save them.
TEST(Ranking, KeepsTheOrderOfAWholeSortAsCoinsChange) {
  Accounts accounts;
  std::mt19937 random(7);
  std::vector<Account*> players;
  for (int i = 0; i < 300; ++i) {
    players.push_back(&accounts.add((i % 3 ? "p" : "fb_") + std::to_string(random() % 1000) + "_" + std::to_string(i) +
                                        (i % 3 ? "@guest.lorba.test" : "@live.lorba.test"),
                                    "Player"));
  }
  for (int round = 0; round < 2000; ++round) {
    Account& player = *players[random() % players.size()];
    player.coins = static_cast<Coins>(random() % 8) * 500;
    accounts.save(player);
    if (round % 100 != 0) continue;
    const std::vector<const Account*> whole = sortedWhole(accounts);
    ASSERT_EQ(accounts.everyone().first(10), std::vector(whole.begin(), whole.begin() + 10)) << round;
    ASSERT_EQ(accounts.everyone().first(whole.size() + 5), whole);
    for (std::size_t place = 0; place < whole.size(); ++place) {
      ASSERT_EQ(accounts.everyone().placeOf(*whole[place]), place + 1) << whole[place]->jid;
    }
    std::vector<const Account*> social = whole;
    std::erase_if(social, [](const Account* account) { return !account->isSocial(); });
    ASSERT_EQ(accounts.social().first(social.size()), social);
  }
}

// An account whose coins change unsaved keeps its place until it is placed again, and is never lost from the order.
TEST(Ranking, AnUnsavedChangeCountsOnceTheAccountIsPlaced) {
  Accounts accounts;
  Account& asha = accounts.add("asha@guest.lorba.test", "Asha");
  Account& ravi = accounts.add("ravi@guest.lorba.test", "Ravi");
  ravi.coins += 1;
  EXPECT_EQ(accounts.everyone().placeOf(ravi), 2);
  accounts.place(ravi);
  EXPECT_EQ(accounts.everyone().first(2), (std::vector<const Account*>{&ravi, &asha}));
  EXPECT_EQ(accounts.everyone().size(), 2);
}

// As the result of a game saves its players.
TEST(Ranking, SavingManyAccountsAtOnceRanksEachOfThem) {
  Accounts accounts;
  Account& asha = accounts.add("asha@guest.lorba.test", "Asha");
  Account& ravi = accounts.add("fb_ravi@live.lorba.test", "Ravi");
  Account& mira = accounts.add("fb_mira@live.lorba.test", "Mira");
  ravi.coins = 20'000;
  mira.coins = 15'000;
  asha.coins = 12'000;
  const std::vector<Account*> players{&asha, &mira, &ravi};
  accounts.save(players);
  EXPECT_EQ(accounts.everyone().first(3), (std::vector<const Account*>{&ravi, &mira, &asha}));
  EXPECT_EQ(accounts.everyone().placeOf(asha), 3);
  EXPECT_EQ(accounts.social().first(2), (std::vector<const Account*>{&ravi, &mira}));
}

}  // namespace
}  // namespace server
