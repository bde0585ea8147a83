#pragma once

// The four colours of a table, and everything that differs between them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "game/model/table_state.h"

namespace SnakeLadder {

inline constexpr std::array kPlayerColors = {playerColor::Blue, playerColor::Green, playerColor::Red,
                                             playerColor::Yellow};

struct SeatLook {
  std::string name;  // "blue", as picture names spell it.
  engine::Color tint;
  float slot;  // The left edge of the profile on the bottom strip, in profile widths.
  bool leftOfPot;

  std::string token;
  std::string profile;  // Has a pressed twin.
  std::string bidIcon;
  std::string chatBubble;
  std::string chatTail;
  std::string timerRing;
  std::string ladderTrail;
  std::string bitten;
};

// The colour must be one of the four.
const SeatLook& lookOf(playerColor color);

// From a seat's "playercolor" or a result line's "color"; nothing unless it reads 1 to 4.
std::optional<playerColor> colorOfSeat(std::string_view code);

}  // namespace SnakeLadder
