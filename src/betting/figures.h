#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/table_access.h"

// The numbers that the bet panels and the result screens show. They are for display only, so shares and returns are
// computed in single precision and cut off.
namespace betting {

using SnakeLadder::shortChips;
// Of an amount as the server sent it; a text that begins with no number counts as 0.
std::string shortChips(std::string_view amount);
// The same, without its sign.
std::string unsignedChips(std::string_view amount);

// With two decimals.
std::string oddsText(float odds);
std::int64_t expectedReturn(std::int64_t stake, float odds);
// In whole percent; 0 when there were no bets.
std::int64_t betWinShare(int betsWon, int totalBets);

}  // namespace betting
