#include "screens/logic/reward_figures.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace screens {

std::optional<int> progressPercentage(std::string_view numerator, std::string_view denominator) {
  const auto done = base::parseInteger(numerator);
  const auto goal = base::parseInteger(denominator);
  if (!done || !goal || *goal <= 0) return std::nullopt;
  // At least a tenth of the bar shows, also before any progress. A long double holds every 64-bit number exactly, and
  // the product cannot overflow it.
  return static_cast<int>(std::clamp(100.0L * *done / *goal, 10.0L, 100.0L));
}

std::string timeUntilNextDay(int hour, int minute) {
  const int left = (24 - hour) * 60 - minute;
  return base::format("%02d:%02d", left / 60, left % 60);
}

}  // namespace screens
