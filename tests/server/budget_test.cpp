#include <gmock/gmock.h>

#include <chrono>
#include <cmath>

#include "server/budget.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kRate = 1000;
constexpr std::int64_t kReserve = 10'000;

// A debt is what was spent beyond the budget, however much that is, and is paid back at the budget's rate.
TEST(Budget, ADebtIsWhatWasSpentBeyondItAndIsPaidBackAtItsRate) {
  struct Case {
    base::Duration quietBefore;
    std::int64_t spent;
    base::Duration debtTime;
  };
  const Case cases[] = {
      {0s, kReserve, 0s},
      {0s, kReserve + kRate, 1s},
      // An answer a hundred times the reserve holds its session back for as long as it takes to earn it.
      {0s, 100 * kReserve, 990s},
      // Quiet refills the reserve, and no more, however long it lasts.
      {24h * 365, kReserve + 2 * kRate, 2s},
  };
  for (const Case& test : cases) {
    const base::TimePoint start{};
    Budget budget(kRate, kReserve, start);
    const base::TimePoint spentAt = start + test.quietBefore;
    budget.spend(test.spent, spentAt);
    EXPECT_EQ(budget.debtTime(spentAt), test.debtTime) << test.spent;
    EXPECT_EQ(budget.debtTime(spentAt + test.debtTime), base::Duration::zero()) << test.spent;
    EXPECT_FALSE(budget.isWhole(spentAt + test.debtTime + 9s)) << test.spent;
    EXPECT_TRUE(budget.isWhole(spentAt + test.debtTime + 10s)) << test.spent;
  }
}

// A debt that the rate does not pay in whole microseconds takes the next one: who waits for its debt time is out of
// debt by then, and not a microsecond before.
TEST(Budget, TheDebtTimeEndsWhenTheDebtIsPaidAndNoSooner) {
  constexpr std::int64_t kOddRate = 8192;
  for (const std::int64_t debt : {1, 3, 1000, 8191, 8193, 123'457}) {
    const base::TimePoint start{};
    Budget budget(kOddRate, kReserve, start);
    budget.spend(kReserve + debt, start);
    const base::Duration wait = budget.debtTime(start);
    EXPECT_GE(budget.bytesAt(start + wait), 0) << debt;
    EXPECT_LT(budget.bytesAt(start + wait - 1us), 0) << debt;
    EXPECT_EQ(budget.debtTime(start + wait), base::Duration::zero()) << debt;
  }
}

TEST(Budget, WhatIsSpentInPiecesCostsTheSameAsAtOnce) {
  const base::TimePoint start{};
  Budget budget(kRate, kReserve, start);
  for (int i = 0; i < 30; ++i) budget.spend(kReserve / 10, start + i * 10ms);
  EXPECT_EQ(budget.debtTime(start + 300ms), 19'700ms);
}

// A client that spends no faster than the rate keeps its reserve whole, but not a clean record.
TEST(Budget, WhatWasSpentOfLateFadesByEAfterTheTimeThatTheReserveTakesToFill) {
  const base::TimePoint start{};
  Budget steady(kRate, kReserve, start);
  Budget idle(kRate, kReserve, start);
  for (int second = 0; second < 60; ++second) steady.spend(kRate / 2, start + second * 1s);
  const base::TimePoint end = start + 60s;
  EXPECT_TRUE(steady.isWhole(end));
  EXPECT_EQ(idle.spentLately(end), 0.0);
  // Half the rate, for as long as the reserve takes to fill.
  EXPECT_NEAR(steady.spentLately(end), kReserve / 2.0, kReserve / 20.0);
  EXPECT_NEAR(steady.spentLately(end + 10s) * std::exp(1.0), steady.spentLately(end), 1e-6 * kReserve);
  // The clock never runs back, but a time before the last spend is read as that time.
  EXPECT_EQ(steady.spentLately(start), steady.spentLately(start + 59s));
}

}  // namespace
}  // namespace server
