/*
 * Checks the arithmetic behind the screens without any scene: who fills which place of a result,
 * how shares and returns are cut off, and how the two wheels make up a number.
 */
#include "betting/figures.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/text.h"
#include "betting/number_picker.h"
#include "betting/ranking.h"

namespace {

using namespace betting;

// Writes a place without a name as "-", so the order of a result can be compared as one short
// string.
std::string names(const ResultLines& lines) {
  std::string text;
  for (const auto& line : lines) text += line.name.empty() ? "-" : line.name;
  return text;
}

TEST(Ranking, TheTwoScreensFillUnclaimedPlacesDifferently) {
  // With "1,1,2" the later claimant b takes place 1, and nobody claims place 3. The game leaves it
  // empty, while the round keeps the line pushed at that index, c.
  const struct {
    const char* ranks;  // Of a, b, c ...
    const char* game;
    const char* round;
  } kCases[] = {
      {"3,1,4,2", "bdac", "bdac"},
      {"1,1,2", "bc-", "bcc"},
      {"0,9,x,-1", "----", "abcd"},
      {"", "", ""},
  };
  for (const auto& [ranks, game, round] : kCases) {
    VYN_Tasks::WinnerInfoReceivedStruct push{.players = ResultLines()};
    for (char name = 'a'; const std::string& rank : base::split(ranks, ',')) {
      push.players->push_back({.name = std::string(1, name++), .position = rank});
    }
    EXPECT_EQ(names(rankGameResult(push)), game) << ranks;
    EXPECT_EQ(names(rankRoundResult(push)), round) << ranks;
  }
}

TEST(Figures, SharesAndReturnsAreCutOffInSinglePrecision) {
  // 53 of 100 gives 52 because 0.53 lies just below its value in single precision. A total of 0
  // gives 0, and the largest return is capped instead of overflowing.
  EXPECT_EQ(betWinShare(1, 3), 33);
  EXPECT_EQ(betWinShare(53, 100), 52);
  EXPECT_EQ(betWinShare(5, 0), 0);
  EXPECT_EQ(expectedReturn(100, 4.2f), 419);
  EXPECT_EQ(expectedReturn(std::numeric_limits<std::int64_t>::max(), 9), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(oddsText(9.5f), "9.50");
}

TEST(ChosenNumber, WheelsWrapWithoutACarryAndTwoZerosAreAHundred) {
  // From 9 the units turn to 0, and 00 counts as 100. A start out of range, -7, behaves like 00
  // and so steps to 1.
  const struct {
    int from;
    ChosenNumber::Wheel wheel;
    int step;
    int to;
  } kCases[] = {
      {39, ChosenNumber::kUnits, 1, 30}, {9, ChosenNumber::kUnits, 1, 100}, {100, ChosenNumber::kUnits, -1, 9},
      {100, ChosenNumber::kTens, 1, 10}, {5, ChosenNumber::kTens, -1, 95},  {-7, ChosenNumber::kUnits, 1, 1},
  };
  for (const auto& [from, wheel, step, to] : kCases) {
    ChosenNumber number(from);
    number.turn(wheel, step);
    EXPECT_EQ(number.value(), to) << from;
  }
}

}  // namespace
