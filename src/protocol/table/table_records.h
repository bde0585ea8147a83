#pragma once

// A table as the server describes it. Money, squares and counts stay the decimal texts that were sent; times are
// seconds since 1970 on the device's clock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/table/game_mode.h"

namespace VYN_Tasks {

// The terms of a goti or ladder bet.
struct InfiniteModeBetCategory {
  SnakeLadder::InfinteModeBetType kind = SnakeLadder::InfinteModeBetType::Goti;
  std::int64_t unit = 0;  // The stake of one bet.
  std::string name;
  float odds = 0;
};

// The terms of the bets on squares.
struct InfiniteModeNumberCategory {
  static constexpr std::size_t kSquares = 100;

  SnakeLadder::InfinteModeBetType kind = SnakeLadder::InfinteModeBetType::Number;
  std::int64_t unit = 0;
  std::string name;
  std::array<float, kSquares> odds{};  // Square n is at index n - 1.
};

// What can be bet on at an endless table.
struct InfiniteModeBettingInfo {
  std::optional<InfiniteModeNumberCategory> number;
  std::optional<InfiniteModeBetCategory> goti;
  std::optional<InfiniteModeBetCategory> ladder;
};

struct InfiniteModeNumberBet {
  std::int32_t number = 0;  // The square.
  std::int64_t amount = 0;
  std::int64_t winnings = 0;

  bool operator==(const InfiniteModeNumberBet&) const = default;
};

struct InfiniteModeNumberBets {
  SnakeLadder::InfinteModeBetType kind = SnakeLadder::InfinteModeBetType::Number;
  std::vector<InfiniteModeNumberBet> bets;
};

// A player's standing goti or ladder bet.
struct InfiniteModeCategoryBet {
  SnakeLadder::InfinteModeBetType kind = SnakeLadder::InfinteModeBetType::Goti;
  std::int64_t placed = 0;
  std::int64_t winnings = 0;
};

// The bets that one player has standing at an endless table.
struct InfiniteModePlayerBetInfo {
  std::optional<InfiniteModeNumberBets> number;
  std::optional<InfiniteModeCategoryBet> goti;
  std::optional<InfiniteModeCategoryBet> ladder;
};

// One seat.
struct PlayerInfoStruct {
  std::string tableJid;     // Set by the seat push; empty in a snapshot's seats.
  std::string playerid;     // The player's JID.
  std::string playercolor;  // "1" blue, "2" green, "3" red, "4" yellow; SnakeLadder::playerColor is this plus 9.
  std::string position;     // The square, "0" before the first move.
  std::string name;
  std::string money_left;
  std::string start_money;
  std::string bet;         // The dice number that the player bet on.
  std::string pictureUrl;  // No push carries it: it comes from the player's vCard.
  std::string tutorial = "false";

  // Endless tables only. A status is "active" or "inactive".
  std::string ladderBetStatus;
  std::string gotiBetStatus;
  std::string numberBetStatus;
  std::string moneywon = "0";
  std::optional<InfiniteModePlayerBetInfo> betInfo;
};

// The snapshot of a whole table, pushed when the player arrives at it.
struct VYNTableInfoStruct {
  std::string tableJid;
  std::string type;        // "private" marks a private table.
  std::string tableState;  // "wait_for_players", "notify_turn" ...
  double turnStart = 0;    // Both times are 0 when no turn is running.
  double turnEnd = 0;
  std::string playerTurn;
  std::string leader;
  std::string potMoney;
  std::string playerCount;          // The number of seats.
  std::string bootValue;            // The entry stake.
  std::string admin;                // The owner of a private table.
  std::string firstTime = "false";  // Set by the table model: the player is new to the endless mode.
  SnakeLadder::GameMode mode = SnakeLadder::GameMode::Classic;
  std::vector<PlayerInfoStruct> players;
  std::optional<InfiniteModeBettingInfo> bettingInfo;  // Endless tables only.
};

// A private table has a new owner.
struct UpdateAdminInfo {
  std::string tableJid;
  std::string admin;
  std::string error;
};

struct GameStartInfo {
  std::string tableJid;
  std::string boot;      // Taken from every seat.
  std::string potMoney;  // The pot after the boots went in.
  std::string error;
};

}  // namespace VYN_Tasks
