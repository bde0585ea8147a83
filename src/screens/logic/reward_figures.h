#pragma once

#include <optional>
#include <string>
#include <string_view>

// The figures that the achievements screen and the daily bonus work out.
namespace screens {

// How full an achievement's bar is, from 10 (so that it can be seen) to 100. Nothing, and so no bar, unless both are
// whole numbers and the denominator is above 0.
std::optional<int> progressPercentage(std::string_view numerator, std::string_view denominator);

// The time until midnight as "hh:mm"; midnight itself reads "24:00".
std::string timeUntilNextDay(int hour, int minute);

}  // namespace screens
