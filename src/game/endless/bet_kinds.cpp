/*
 * Holds the table of pictures, texts and status fields for each bet kind, and reads offers and
 * stakes from the table model. Pointers to members in the table let callers handle all kinds with
 * one loop: they take a BetLook and apply seatStatus or rollStatus to the record at hand. The
 * stake functions start from the local player's seat and treat a missing seat or missing bets as
 * nothing placed. They keep no copy, so each call shows the model as it is at that moment.
 */
#include "game/endless/bet_kinds.h"

#include "base/numbers.h"
#include "game/game_play.h"
#include "game/look.h"
#include "game/table_access.h"

namespace SnakeLadder {
namespace {

using Kind = InfinteModeBetType;
using VYN_Tasks::InfiniteBetButtonsState;
using VYN_Tasks::PlayerInfoStruct;

// In the order of kBetKinds.
constexpr std::array<BetLook, kBetKinds.size()> kLooks{{
    {.button = "bettingPanel/VynLorba_newbettingboard_numberbets.png",
     .pressedButton = "bettingPanel/VynLorba_newbettingboard_numberbets_presseffect.png",
     .buttonHeight = 0.65f,
     .tapEvent = "Number bet translucent layer open from Game Board Icon",
     .placedIcon = nullptr,
     .winBadge = "bettingPanel/VynLorba_numberbets_bets_placed_amount.png",
     .tutorialIcon = picture::kNumberBetIcon,
     .tutorialText = "YOU WILL GET MONEY EVERYTIME SOMEONE LANDS ON YOUR NUMBER TILL A SNAKE BITES.",
     .tutorialDue = &OneTimeAnimations::numberTutorial,
     .seatStatus = &PlayerInfoStruct::numberBetStatus,
     .rollStatus = &InfiniteBetButtonsState::numberStatus,
     .openedNotice = " Your Number Bets are active now",
     .closedNotice = "You can not place Bets on Numbers"},
    {.button = "bettingPanel/VynLorba_newbettingboard_gotipitnabets.png",
     .pressedButton = "bettingPanel/VynLorba_newbettingboard_gotipitnabets_presseffects.png",
     .buttonHeight = 0.35f,
     .tapEvent = "Goti Peetna bet placed from Game Board Icon",
     .placedIcon = "bettingPanel/VynLorba_gotipitna_bets_placed.png",
     .winBadge = "bettingPanel/VynLorba_gotipitna_bets_placed_amount.png",
     .tutorialIcon = picture::kGotiBetIcon,
     .tutorialText = "YOU WILL GET MONEY EVERYTIME GOTI PITNA EVENT HAPPENS TILL A SNAKE BITES.",
     .tutorialDue = &OneTimeAnimations::gotiTutorial,
     .seatStatus = &PlayerInfoStruct::gotiBetStatus,
     .rollStatus = &InfiniteBetButtonsState::gotiStatus,
     .openedNotice = " Your Goti Peetna Bets are active now",
     .closedNotice = "You can not place Bets on Goti Peetna"},
    {.button = "bettingPanel/VynLorba_newbettingboard_ladderbets.png",
     .pressedButton = "bettingPanel/VynLorba_newbettingboard_ladderbets_presseffect.png",
     .buttonHeight = 0.5f,
     .tapEvent = "Ladder bet placed from Game Board Icon",
     .placedIcon = "bettingPanel/VynLorba_ladder_bets_placed.png",
     .winBadge = "bettingPanel/VynLorba_ladderbets_bets_placed_amount.png",
     .tutorialIcon = picture::kLadderBetIcon,
     .tutorialText = "YOU WILL GET MONEY EVERYTIME LADDER EVENT HAPPENS TILL A SNAKE BITES.",
     .tutorialDue = &OneTimeAnimations::ladderTutorial,
     .seatStatus = &PlayerInfoStruct::ladderBetStatus,
     .rollStatus = &InfiniteBetButtonsState::ladderStatus,
     .openedNotice = " Your Ladder Bets are active now",
     .closedNotice = "You can not place Bets on Ladders"},
}};

// Null both when the local player has no seat and when the seat carries no bet information. The
// pointer leads into the model and must not be stored.
const VYN_Tasks::InfiniteModePlayerBetInfo* myBets() {
  const PlayerInfoStruct* const seat = mySeat();
  return seat && seat->betInfo ? &*seat->betInfo : nullptr;
}

}  // namespace

// Uses the enum value as an index, so Number, Goti and Ladder must be 0, 1 and 2, in step with
// kBetKinds and kLooks. Another value makes at() throw.
const BetLook& lookOf(Kind kind) { return kLooks.at(static_cast<std::size_t>(kind)); }

std::optional<std::int64_t> unitOf(Kind kind) {
  const auto* const offer = GamePlay::getInfiniteModeBettingInfo();
  if (!offer) return std::nullopt;
  // Generic so that one lambda serves each category. An absent category gives nullopt, which
  // callers can tell apart from a unit of zero.
  const auto unit = [](const auto& category) { return category ? std::optional(category->unit) : std::nullopt; };
  return kind == Kind::Number ? unit(offer->number) : unit(kind == Kind::Goti ? offer->goti : offer->ladder);
}

std::int64_t myStake(Kind kind) {
  std::int64_t total = 0;
  if (kind == Kind::Number) {
    // Number bets are stored per square, so the stake is their sum: 10 on one square and 20 on
    // another give 30. The saturating add keeps a huge sum from overflowing.
    for (const auto& bet : myNumberBets()) total = base::saturatingAdd(total, bet.amount);
  } else if (const auto* const bets = myBets()) {
    // These kinds have a single record with a running total. Without a record the stake stays 0.
    if (const auto& bet = kind == Kind::Goti ? bets->goti : bets->ladder) total = bet->placed;
  }
  return total;
}

std::span<const VYN_Tasks::InfiniteModeNumberBet> myNumberBets() {
  const auto* const bets = myBets();
  if (!bets || !bets->number) return {};
  // A view of the model's own list, not a copy.
  return bets->number->bets;
}

}  // namespace SnakeLadder
