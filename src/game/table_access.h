#pragma once

// What the board reads of the application. The model may be dropped or replaced by any push, so nothing keeps it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "game/model/vyn_game.h"

namespace SnakeLadder {

// Null away from a table.
VYNGame* tableModel();
// Null without a model, or without a seat in it.
const VYN_Tasks::PlayerInfoStruct* mySeat();
bool isLocalPlayer(const std::string& playerId);

std::unique_ptr<engine::Sprite> avatarOf(const std::string& playerId);
// The player's picture, stretched over the frame.
engine::Sprite& addAvatar(engine::Node& frame, const std::string& playerId);

// An amount as every label of the board shows it.
std::string shortChips(std::int64_t amount);

// Until a time on the device's clock, in seconds since 1970; a moment if that has passed.
engine::Seconds timeUntil(double end);

}  // namespace SnakeLadder
