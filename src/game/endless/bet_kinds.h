#pragma once

// The three bets of the endless mode, and everything that differs between them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/model/table_state.h"
#include "protocol/table/roll_records.h"
#include "protocol/table/table_records.h"

namespace SnakeLadder {

inline constexpr std::array kBetKinds = {InfinteModeBetType::Number, InfinteModeBetType::Goti,
                                         InfinteModeBetType::Ladder};

struct BetLook {
  const char* button;
  const char* pressedButton;
  float buttonHeight;  // As a fraction of the screen.
  const char* tapEvent;
  const char* placedIcon;  // Null for the number bet, which has a text.
  const char* winBadge;

  const char* tutorialIcon;
  const char* tutorialText;
  bool OneTimeAnimations::*tutorialDue;

  std::string VYN_Tasks::PlayerInfoStruct::*seatStatus;
  std::string VYN_Tasks::InfiniteBetButtonsState::*rollStatus;
  const char* openedNotice;
  const char* closedNotice;
};

// The kind must be one of the three.
const BetLook& lookOf(InfinteModeBetType kind);

// These three read the table model. The stake of one bet; nothing if the table does not offer that kind.
std::optional<std::int64_t> unitOf(InfinteModeBetType kind);
// What the local player has standing; the list is good until the next push.
std::int64_t myStake(InfinteModeBetType kind);
std::span<const VYN_Tasks::InfiniteModeNumberBet> myNumberBets();

}  // namespace SnakeLadder
