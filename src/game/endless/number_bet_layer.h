#pragma once

#include <cstdint>
#include <functional>

#include "engine/sprite.h"
#include "game/effects.h"
#include "game/pieces/board_geometry.h"

namespace SnakeLadder {

class BetBanner;
class Seats;

// A second board, laid over the real one, on which the local player picks squares to bet on.
class NumberBetLayer : public engine::Sprite {
 public:
  struct Listeners {
    std::function<void(int square)> onSquare;
    std::function<void()> onClose;
  };

  NumberBetLayer(const BoardGeometry& board, const Seats& seats, Listeners listeners);

  // Shows the local player's whole stake on the square, as the table model has it, and confirms the bet.
  void updateNumberBetLayerAmounts(int square, Done onConfirmed);
  void updateNumberBetLayerPlayerPositions();

 private:
  void createSpriteOnNumberBetLayer(int square, std::int64_t amount);

  BoardGeometry m_board;
  const Seats& m_seats;
  BetBanner& m_banner;
};

}  // namespace SnakeLadder
