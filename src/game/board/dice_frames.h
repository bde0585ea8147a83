#pragma once

// The dice's frame animations, for a sprite. Each loads the sheet that it needs.

#include "engine/action.h"

namespace SnakeLadder {

inline constexpr int kSix = 6;
inline constexpr float kDiceScale = 1.2f;

constexpr bool isDiceValue(int value) { return value >= 1 && value <= kSix; }

// For ever.
engine::Action rollingDice();
// The dice comes to rest on the value, which must be a dice's.
engine::Action landingDice(int value);
// The same, and then it fades.
engine::Action settlingDice(int value);
// The coin with the value, which must be a dice's, turns to face the player.
engine::Action turningNumber(int value);

}  // namespace SnakeLadder
