#pragma once

// The pushes about bets: the classic dice bet, and the endless mode's bets and odds.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/table/game_mode.h"

namespace VYN_Tasks {

// A classic betting window.
struct BiddingStartTimeStruct {
  std::string tableJid;
  double windowStart = 0;  // Seconds since 1970 on the device's clock; both are 0 when no length was sent.
  double windowEnd = 0;
  std::string error;
};

// A dice bet of any player, as the table confirms it.
struct BidSelectionReceivedStruct {
  std::string tableJid;
  std::string player;
  std::string bet;  // The dice number.
  std::string error;
};

// An endless-mode bet of any player that the table has accepted.
struct InfiniteModeBetUpdate {
  std::string tableJid;
  SnakeLadder::InfinteModeBetType kind = SnakeLadder::InfinteModeBetType::Number;
  std::string player;
  std::int64_t totalamount = 0;
  std::int64_t betwinning = 0;
  std::int32_t number = 0;  // The square of a number bet.
};

struct InfiniteModeOddsUpdate {
  std::string tableJid;
  float ladderOdds = 0;  // 0 means that these odds did not change.
  float gotiOdds = 0;
  // Paired by position. Their lengths are the server's, and may differ.
  std::vector<std::int32_t> numbers;
  std::vector<float> numberOdds;
};

}  // namespace VYN_Tasks
