#pragma once

// How a change of a player's money is shown: the amount floats up from the profile, and then the profile changes. All
// of it runs on the game layer, so it outlasts the roll that caused it and survives the player's leaving.

#include <cstdint>

#include "game/effects.h"
#include "game/pieces/player.h"

namespace SnakeLadder {

// From the floating amount to the change, and from there to whatever follows.
inline constexpr engine::Seconds kMoneyDelay{0.8};
inline constexpr engine::Seconds kPauseAfterMoney{0.5};

// A player who is gone is passed over.
void creditLater(engine::Node& layer, const engine::Weak<Player>& player, std::int64_t amount);
void showGain(engine::Node& layer, const engine::Weak<Player>& player, std::int64_t amount);
void showLoss(engine::Node& layer, const engine::Weak<Player>& player, std::int64_t amount);

}  // namespace SnakeLadder
