/*
 * Pays one bonus for each local calendar day, with the last day taken and the place in the week
 * kept in the account.
 */
#include "server/lobby/daily_bonus.h"

#include <array>
#include <chrono>

#include "base/clock.h"

namespace server {
namespace {

constexpr std::array<Coins, 7> kWeek{500, 750, 1000, 1500, 2000, 3000, 5000};

// The client counts down to its local midnight.
std::int64_t localDay() {
  using namespace std::chrono;
  const std::tm now = base::Clock::localDate();
  // Numbering the days from the epoch makes consecutive dates differ by one across months and
  // years too.
  return sys_days(year(now.tm_year + 1900) / (now.tm_mon + 1) / now.tm_mday).time_since_epoch().count();
}

}  // namespace

std::optional<DailyBonus> takeDailyBonus(Account& account) {
  const std::int64_t today = localDay();
  // Also refuses when the clock has gone back to an earlier day.
  if (today <= account.lastBonusDay) return std::nullopt;
  // Runs from 1 to 7: after day 3 comes 4, and after day 7, 7 % 7 + 1 is 1.
  account.bonusStreak = today == account.lastBonusDay + 1 ? account.bonusStreak % std::ssize(kWeek) + 1 : 1;
  account.lastBonusDay = today;

  xmpp::Element query =
      makeQuery("zelvo:game:adminmessage", {{"type", "daily_reward"}, {"today", account.bonusStreak}});
  for (int day = 1; const Coins amount : kWeek) addGroup(query, "loyalty_bonus", {{"day", day++}, {"amount", amount}});
  return DailyBonus{kWeek.at(account.bonusStreak - 1), query};
}

}  // namespace server
