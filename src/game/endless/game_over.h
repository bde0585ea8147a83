#pragma once

#include "engine/node.h"

namespace SnakeLadder {

class Player;

// Says that a bite has ended the endless round, and takes every touch until the board goes. `bitten` is null if that
// player has left.
void showSnakeBiteLayer(engine::Node& gameLayer, const Player* bitten);

}  // namespace SnakeLadder
