#pragma once

#include "engine/sprite.h"
#include "game/pieces/board_geometry.h"

namespace SnakeLadder {

// A ladder's picture is as long as the way from its foot to its top. Points are the board's.
class Ladder : public engine::Sprite {
 public:
  // Null if the picture is missing.
  static std::unique_ptr<Ladder> create(const std::string& file, const BoardGeometry& board);
  Ladder(const std::string& file, const BoardGeometry& board);

  // The lower square is the foot.
  void setPosition(SnakeLadder::position ends);

  int getLadderStart() const { return m_ends.from; }
  int getLadderEnd() const { return m_ends.to; }
  engine::Vec2 getLadderStartVector() const { return m_board.calculateAxisForLadder(m_ends.from); }
  // The top of the picture.
  engine::Vec2 getLadderEndVector() const { return toParentTransform()(point(0.5, 1)); }
  // Where a token stands after the climb.
  engine::Vec2 getLadderEndPositionInBoardVector() const { return m_board.getPlayerPlacementInBox(m_ends.to); }

  // Makes the ladder flash, and then shine until `lit` has passed.
  void addGlowEffect(engine::Color color, engine::Seconds lit);
  // How long the flashing takes.
  static constexpr engine::Seconds kFlashTime{0.33};

 private:
  BoardGeometry m_board;
  SnakeLadder::position m_ends;
};

}  // namespace SnakeLadder
