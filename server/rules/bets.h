#pragma once

#include <array>
#include <compare>
#include <map>

#include "server/rules/stakes.h"

// The bets of the endless mode. A stake is paid once and wins at its odds every time its event happens.
namespace server {

enum class BetKind { Number, Goti, Ladder };
inline constexpr std::array kBetKinds{BetKind::Number, BetKind::Goti, BetKind::Ladder};

// What a stake rides on. Only a number bet has a square.
struct Spot {
  BetKind kind;
  int square = 0;

  auto operator<=>(const Spot&) const = default;
};

using Bets = std::map<Spot, Coins>;

inline constexpr int kMaxUnitsOnSpot = 20;

Coins betUnit(BetKind kind);
int oddsInHundredths(Spot spot);
// What `stake` wins each time.
Coins payout(Spot spot, Coins stake);
Coins totalStake(const Bets& bets);

}  // namespace server
