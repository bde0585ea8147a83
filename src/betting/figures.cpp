/*
 * Turns amounts, odds and bet counts into display texts and figures, with returns and shares
 * saturated instead of overflowing.
 */
#include "betting/figures.h"

#include "base/numbers.h"
#include "base/text.h"

namespace betting {

std::string shortChips(std::string_view amount) { return shortChips(base::toInt64(amount)); }

std::string unsignedChips(std::string_view amount) {
  std::string text = shortChips(amount);
  std::erase(text, '-');
  return text;
}

std::string oddsText(float odds) { return base::format("%.2f", odds); }

std::int64_t expectedReturn(std::int64_t stake, float odds) {
  return base::saturatingTruncate(static_cast<float>(stake) * odds);
}

std::int64_t betWinShare(int betsWon, int totalBets) {
  if (totalBets == 0) return 0;
  // One win in three bets gives 33.33 and so 33; the casts keep the division from being a
  // whole-number one.
  return base::saturatingTruncate(static_cast<float>(betsWon) / static_cast<float>(totalBets) * 100);
}

}  // namespace betting
