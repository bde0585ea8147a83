/*
 * Plays the rules directly, without a server: each test puts tokens on chosen squares, feeds dice
 * to playRoll one at a time, and checks both the Roll it returns and the Game it changed. Classic
 * play moves coins through a pot filled by the boots; endless play keeps the pot at 0 here and
 * ends at a snake.
 */
#include <gmock/gmock.h>

#include "server/rules/roll.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Seats "a", "b" and so on, on these squares, each with 5000 coins after the boot.
Game gameWith(const Stakes& stakes, std::initializer_list<int> squares) {
  Game game{.stakes = stakes};
  // startGame takes the boot, so it is added on top: a classic seat gets 6000 and keeps 5000, and
  // two seats make a pot of 2000.
  for (char name = 'a'; const int square : squares) addSeat(game, {name++}, {}, 5000 + stakes.boot).square = square;
  startGame(game);
  return game;
}

constexpr Stakes kClassic = classicStakes(1000);

TEST(Rules, ATokenWalksClimbsAndIsBitten) {
  struct Case {
    Stakes stakes;
    int from, die, landing, end;
    Coins money, pot;
    bool endsGame;
  };
  // A classic ladder pays 100 from the pot and a snake puts 200 into it; 97 + 4 would pass 100, so
  // the token stays. An endless token goes round instead, 98 + 5 landing on 3, and the snake on 52
  // ends the round without taking coins.
  for (const Case& c : {
           Case{kClassic, 0, 4, 4, 4, 5000, 2000, false},
           Case{kClassic, 4, 3, 7, 32, 5100, 1900, false},
           Case{kClassic, 97, 2, 99, 12, 4800, 2200, false},
           Case{kClassic, 70, 2, 72, 72, 5000, 2000, false},
           Case{kClassic, 97, 4, 97, 97, 5000, 2000, false},
           Case{kClassic, 97, 3, 100, 100, 5000, 2000, true},
           Case{kEndlessStakes, 97, 3, 100, 100, 5000, 0, false},
           Case{kEndlessStakes, 98, 5, 3, 3, 5000, 0, false},
           Case{kEndlessStakes, 48, 4, 52, 16, 5000, 0, true},
       }) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.die);
    Game game = gameWith(c.stakes, {c.from, 0});
    const Roll roll = playRoll(game, c.die);
    EXPECT_EQ(roll.landing, c.landing);
    EXPECT_EQ(roll.endsGame, c.endsGame);
    EXPECT_EQ(game.seats[0].square, c.end);
    EXPECT_EQ(game.seats[0].money, c.money);
    EXPECT_EQ(game.pot, c.pot);
    EXPECT_EQ(game.onTurn()->id, "b");
  }
}

TEST(Rules, ASixRollsAgainAndTheThirdCountsForNothing) {
  Game game = gameWith(kClassic, {0, 0});
  EXPECT_EQ(playRoll(game, 6).sixes, 1);
  EXPECT_EQ(playRoll(game, 6).mover, "a");
  // The first two sixes brought the token to 12, and the cancelled third leaves it there, without
  // a jackpot for three equal dice.
  const Roll third = playRoll(game, 6);
  EXPECT_TRUE(third.cancelled);
  EXPECT_FALSE(third.jackpot);
  EXPECT_EQ(third.landing, 12);

  // Neither the count of sixes nor the run of equal dice carries over to b.
  const Roll next = playRoll(game, 6);
  EXPECT_EQ(next.mover, "b");
  EXPECT_EQ(next.sixes, 1);
  EXPECT_FALSE(next.jackpot);
}

TEST(Rules, ThreeEqualDicePayThoseWhoRolledThemOnce) {
  Game game = gameWith(kClassic, {0, 1, 2, 3});
  // The 1 is a's roll, so the three equal dice belong to b, c and d.
  for (const int die : {1, 2, 2}) EXPECT_FALSE(playRoll(game, die).jackpot);
  const auto jackpot = playRoll(game, 2).jackpot;
  ASSERT_TRUE(jackpot);
  EXPECT_THAT(jackpot->players, ElementsAre("b", "c", "d"));
  EXPECT_EQ(jackpot->each, 66);
  EXPECT_EQ(game.pot, 4000 - 198);
  // Dice that have paid are used up, or this 2 would make three again with the two before it.
  EXPECT_FALSE(playRoll(game, 2).jackpot);
}

TEST(Rules, GotiPeetnaTakesFromEachTokenAndMovesNone) {
  Game game = gameWith(kClassic, {4, 32, 32, 7});
  game.seats[2].money = 30;
  // The token lands on 7 beside d and climbs to 32 beside b and c. The square where the move ends
  // is what counts, so b and c give 30 each, all that c has, and d gives nothing.
  const Roll roll = playRoll(game, 3);
  ASSERT_TRUE(roll.gotiPeetna);
  EXPECT_THAT(roll.gotiPeetna->players, ElementsAre("b", "c"));
  EXPECT_EQ(game.seats[0].money, 5000 + 100 + 60);
  EXPECT_EQ(game.seats[1].square, 32);
  EXPECT_EQ(game.seats[2].money, 0);
  EXPECT_EQ(showingTime(roll), 2600ms + 750ms + 4600ms + 4400ms);
}

TEST(Rules, NeitherThePotNorAWalletPaysMoreThanItHolds) {
  Game game = gameWith(kClassic, {4, 50});
  game.pot = 30;
  game.seats[0].diceBet = game.seats[1].diceBet = 3;
  game.seats[1].money = 5;
  // Both dice bets are paid before the ladder and share the pot of 30, so the ladder gets nothing.
  // Then b holds 5 + 15 = 20, and the bite takes just that.
  const Roll climb = playRoll(game, 3);
  EXPECT_EQ(climb.diceBets->each, 15);
  EXPECT_EQ(climb.ladder->amount, 0);
  EXPECT_EQ(playRoll(game, 2).bite->amount, 20);
  EXPECT_EQ(game.seats[1].money, 0);
  EXPECT_EQ(finishGame(game).potWon, 0);
  EXPECT_EQ(game.pot, 0);

  Game endless = gameWith(kEndlessStakes, {0, 0});
  endless.seats[1].money = 4;
  // The house gets the last 4 coins of b and 10 from a.
  EXPECT_THAT(chargeTurn(endless), ElementsAre("b"));
  EXPECT_EQ(endless.seats[1].money, 0);
  EXPECT_EQ(endless.house, 14);
}

TEST(Rules, EndlessBetsAddUpAndPayEveryTime) {
  Game game = gameWith(kEndlessStakes, {3, 3});
  Seat& bettor = game.seats[1];
  for (const Spot spot : {Spot{BetKind::Ladder}, {BetKind::Ladder}, {BetKind::Number, 7}, {BetKind::Goti}}) {
    EXPECT_FALSE(placeBet(game, bettor, spot, betUnit(spot.kind)));
  }
  // The move from 7 to 32 wins the number bet and the two ladder bets, which make one win
  // together. The second roll repeats it for the bettor's own token, which meets a on 32, so the
  // goti bet wins as well.
  EXPECT_EQ(playRoll(game, 4).betWins.size(), 2u);
  const Roll second = playRoll(game, 4);
  EXPECT_EQ(bettor.tally.wonByBets[BetKind::Ladder], 2 * 200);
  EXPECT_EQ(bettor.tally.wonByBets[BetKind::Number], 2 * 104);
  EXPECT_EQ(bettor.tally.wonByBets[BetKind::Goti], 60);
  EXPECT_EQ(showingTime(second), 2600ms + 1000ms + 4600ms + 4400ms + 3 * 1600ms);
}

// A number bet pays where the token lands, and again where a ladder or a snake takes it.
TEST(Rules, ANumberBetPaysOnTheSquareLandedOnAndOnTheOneAJumpLeadsTo) {
  struct Case {
    int from, die, landing, end;
  };
  for (const Case& c : {Case{4, 3, 7, 32}, Case{48, 4, 52, 16}}) {
    SCOPED_TRACE(testing::Message() << c.from << " + " << c.die);
    Game game = gameWith(kEndlessStakes, {c.from, 0});
    Seat& bettor = game.seats[1];
    for (const int square : {c.landing, c.end, c.end + 1}) {
      EXPECT_FALSE(placeBet(game, bettor, {BetKind::Number, square}, betUnit(BetKind::Number)));
    }
    const Roll roll = playRoll(game, c.die);
    std::vector<int> paid;
    for (const BetWin& win : roll.betWins) {
      if (win.spot.kind == BetKind::Number) paid.push_back(win.spot.square);
    }
    EXPECT_THAT(paid, testing::UnorderedElementsAre(c.landing, c.end));
    EXPECT_EQ(bettor.tally.wonByBets[BetKind::Number], payout({BetKind::Number, c.landing}, betUnit(BetKind::Number)) +
                                                           payout({BetKind::Number, c.end}, betUnit(BetKind::Number)));
  }
}

}  // namespace
}  // namespace server
