/*
 * Answers questions about bets and odds from GamePlay's records, read again at each call, and
 * keeps no state. What the player has placed comes through ownSeat() and ownBets(), what the table
 * offers through getInfiniteModeBettingInfo(), and readBettingRows() joins the two. Missing data
 * comes back as nullopt, zero or an empty list.
 */
#include "betting/table_bets.h"

#include <algorithm>

#include "app/app_shell.h"
#include "game/game_play.h"

namespace betting {

using SnakeLadder::GamePlay;
using namespace VYN_Tasks;

namespace {

// The square whose odds the number row shows until one is chosen.
constexpr int kSampleSquare = 99;

BettingStruct rowFor(const InfiniteModeBetCategory& category, const std::optional<InfiniteModeCategoryBet>& own) {
  return {.kind = category.kind,
          .name = category.name,
          .odds = category.odds,
          .unit = category.unit,
          .bet = own ? own->placed : 0,
          .returns = own ? own->winnings : 0};
}

// No seat and a seat without bets both give an empty record, so callers need only test the
// category they want.
InfiniteModePlayerBetInfo ownBets() {
  const std::optional<PlayerInfoStruct> seat = ownSeat();
  return seat && seat->betInfo ? *seat->betInfo : InfiniteModePlayerBetInfo();
}

}  // namespace

std::optional<PlayerInfoStruct> ownSeat() {
  const std::vector<PlayerInfoStruct> seats = GamePlay::getPlayerInfoinInfiniteMode();
  // Searching from the back makes the last seat win if the id occurs twice. The seat is returned
  // as a copy, since the list ends with this call.
  const auto seat = std::ranges::find(seats.rbegin(), seats.rend(), AppShell::getDelegate()->getMyJidString(),
                                      &PlayerInfoStruct::playerid);
  return seat != seats.rend() ? std::optional(*seat) : std::nullopt;
}

std::optional<NumberBetList> ownNumberBets() {
  const InfiniteModePlayerBetInfo bets = ownBets();
  // nullopt means that there is no number record at all; a record without bets gives an empty
  // list.
  return bets.number ? std::optional(bets.number->bets) : std::nullopt;
}

std::optional<SquareOdds> squareOdds() {
  const InfiniteModeBettingInfo* const categories = GamePlay::getInfiniteModeBettingInfo();
  return categories && categories->number ? std::optional(categories->number->odds) : std::nullopt;
}

float oddsOfSquare(const SquareOdds& odds, int square) {
  // Squares count from 1, so square 99 reads index 98; 0, or a square past the end of the list,
  // has odds of 0.
  return square >= 1 && square <= std::ssize(odds) ? odds[square - 1] : 0;
}

bool hasBet(const PlayerInfoStruct& seat, InfinteModeBetType kind) {
  if (!seat.betInfo) return false;
  // The names bind by position, so they must follow the order in which the record declares its
  // members.
  const auto& [number, goti, ladder] = *seat.betInfo;
  if (kind == InfinteModeBetType::Number) return number && !number->bets.empty();
  // Any kind other than Number and Goti is read as the ladder bet.
  const std::optional<InfiniteModeCategoryBet>& bet = kind == InfinteModeBetType::Goti ? goti : ladder;
  return bet && bet->placed > 0;
}

std::vector<BettingStruct> readBettingRows() {
  const InfiniteModeBettingInfo* const categories = GamePlay::getInfiniteModeBettingInfo();
  // All three categories are needed, so the caller gets three rows or none.
  if (!categories || !categories->number || !categories->goti || !categories->ladder) return {};
  const InfiniteModeNumberCategory& number = *categories->number;
  const InfiniteModePlayerBetInfo own = ownBets();
  return {
      {.kind = number.kind, .name = number.name, .odds = oddsOfSquare(number.odds, kSampleSquare), .unit = number.unit},
      rowFor(*categories->ladder, own.ladder),
      rowFor(*categories->goti, own.goti)};
}

}  // namespace betting
