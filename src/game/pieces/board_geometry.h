#pragma once

#include "engine/geometry.h"

namespace SnakeLadder {

inline constexpr int kStartSquare = 0;  // Beside the board.
inline constexpr int kLastSquare = 100;

constexpr bool isSquare(long long number) { return number >= kStartSquare && number <= kLastSquare; }
constexpr bool isOnBoard(int square) { return square != kStartSquare && isSquare(square); }

struct dimension {
  int rows = 10;
  int columns = 10;
};

// The two ends of a ladder or a snake.
struct position {
  int from = 0;
  int to = 0;
};

// Turns square numbers into points and back. Square 1 is at the lower left, which is the origin, and each row runs
// against the one below it.
class BoardGeometry {
 public:
  explicit BoardGeometry(engine::Size boardSize) : m_boardSize(boardSize) { setOneBoxSize(); }

  void setBoardDimension(dimension grid);
  dimension getBoardDimension() const { return m_grid; }
  engine::Size getBoardSize() const { return m_boardSize; }
  engine::Size getOneBoxSize() const { return m_boxSize; }
  // The bottom of every square, on which the tokens stand.
  static constexpr int getWoodenPlankHeight() { return 5; }

  // Counted from 1.
  int rowOf(int square) const;
  // The lower-left corner.
  engine::Vec2 calculateAxis(int square) const;
  // The middle of the part above the plank.
  engine::Vec2 calculateAxisForLadder(int square) const;
  // The middle of the whole box.
  engine::Vec2 calculateAxisForSnake(int square) const;
  // The middle of the plank.
  engine::Vec2 getPlayerPlacementInBox(int square) const;
  // Clockwise from upright, for a ladder whose foot is the first square.
  float getAngleForRotation(position ends) const;

  // A point on or beyond an edge counts as in the nearest box.
  int convertVecToBoardNumber(engine::Vec2 point) const;

 private:
  void setOneBoxSize();
  // Squares are laid out in whole points.
  int boxWidth() const { return static_cast<int>(m_boxSize.width); }
  int boxHeight() const { return static_cast<int>(m_boxSize.height); }

  engine::Size m_boardSize;
  engine::Size m_boxSize;
  dimension m_grid;
};

}  // namespace SnakeLadder
