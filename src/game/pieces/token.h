#pragma once

#include "engine/sprite.h"
#include "game/pieces/board_geometry.h"
#include "game/seat_colors.h"

namespace SnakeLadder {

class Ladder;

// A playing piece on a board. It builds its moves for the caller to run, and counts as having arrived at once.
class Token : public engine::Sprite {
 public:
  static constexpr engine::Seconds kStepTime{0.25};

  // On the start square it waits out of sight.
  Token(playerColor color, const BoardGeometry& board, int square);

  playerColor getColor() const { return m_color; }
  int getCurrentPostion() const { return m_square; }
  void setCurrentPosition(int square) { m_square = square; }
  void placeAtPosition(int square);
  // Where it stands when it has its square to itself.
  engine::Vec2 standingPoint() const { return m_board.getPlayerPlacementInBox(m_square); }
  // Turns the token the way that square's row runs.
  void flipPlayerX(int square) { setFlippedX(m_board.rowOf(square) % 2 != 0); }

  // Square by square. With `wraps`, a lower square is reached by way of the last one and the start; without, the token
  // stays.
  engine::Action movePlayer(int square, bool wraps);
  // All three lead to the next square, wherever it lies.
  engine::Action moveRight();
  engine::Action moveLeft() { return moveRight(); }
  engine::Action moveUp() { return moveRight(); }
  // The ladder must outlive the action.
  engine::Action movePlayerOnLadder(Ladder& ladder, engine::Seconds duration);
  engine::Action movePlayerOnSnake(int tail);

  void showGotiGlow();
  void hideGotiGlow() { m_glow.remove(); }

  // Tokens slide without frames of their own, and the puff's are fixed.
  static void setPlayerMoveAnimationFrame(const std::string&, int) {}
  static void setPlayerMoveUPAnimationFrame(const std::string&, int) {}
  static void setPlayerMoveOnLadderAnimationFrame(const std::string&, int) {}
  static void setPlayerMoveOnSnakeAnimationFrame(const std::string&, int) {}
  void destroyAnimation() {}

 private:
  playerColor m_color;
  BoardGeometry m_board;
  int m_square = kStartSquare;
  engine::Weak<> m_glow;
  engine::Weak<> m_trail;
};

}  // namespace SnakeLadder
