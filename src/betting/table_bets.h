#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/table/table_records.h"

// What the endless panels read from the current table. All of it is copied, since any push may change the table.
namespace betting {

using SnakeLadder::InfinteModeBetType;
using NumberBetList = std::vector<VYN_Tasks::InfiniteModeNumberBet>;
using SquareOdds = decltype(VYN_Tasks::InfiniteModeNumberCategory::odds);

std::optional<VYN_Tasks::PlayerInfoStruct> ownSeat();
// Nothing while the local player has no seat, or no list of number bets.
std::optional<NumberBetList> ownNumberBets();
// Nothing unless the table takes number bets.
std::optional<SquareOdds> squareOdds();
// 0 for a square that the board does not have.
float oddsOfSquare(const SquareOdds& odds, int square);

bool hasBet(const VYN_Tasks::PlayerInfoStruct& seat, InfinteModeBetType kind);

}  // namespace betting

// One row of the betting panel: a kind of bet, with what the local player has on it.
struct BettingStruct {
  SnakeLadder::InfinteModeBetType kind = SnakeLadder::InfinteModeBetType::Number;
  std::string name;  // As the server sends it; it is the title, and tells the rows apart.
  float odds = 0;
  std::int64_t unit = 0;
  std::int64_t bet = 0;
  std::int64_t returns = 0;
};

namespace betting {

// Numbers, ladder and goti peetna; none unless the table has all three.
std::vector<BettingStruct> readBettingRows();

}  // namespace betting
