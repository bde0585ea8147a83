#include "server/rules/bets.h"

#include <cstddef>

namespace server {
namespace {

struct Terms {
  Coins unit;
  int odds;           // In hundredths.
  int oddsPerSquare;  // Fewer tokens get far before a snake ends the round, so higher squares pay more.
};

// In the order of BetKind.
constexpr std::array<Terms, kBetKinds.size()> kTerms{{{100, 90, 2}, {200, 30, 0}, {500, 20, 0}}};

const Terms& termsOf(BetKind kind) { return kTerms.at(static_cast<std::size_t>(kind)); }

}  // namespace

Coins betUnit(BetKind kind) { return termsOf(kind).unit; }

int oddsInHundredths(Spot spot) { return termsOf(spot.kind).odds + termsOf(spot.kind).oddsPerSquare * spot.square; }

Coins payout(Spot spot, Coins stake) { return stake * oddsInHundredths(spot) / 100; }

Coins totalStake(const Bets& bets) {
  Coins total = 0;
  for (const auto& [spot, stake] : bets) total += stake;
  return total;
}

}  // namespace server
