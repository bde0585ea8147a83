#pragma once

#include <cmath>
#include <vector>

#include "art/pen.h"

namespace art {

// Squares of 60, which the pieces on them and the texts over them are drawn for; the endless bet tabs lie over the
// board's edges.
inline constexpr int kBoardSide = 600;
inline constexpr int kBoxSide = 60;
// The pieces on the grid were drawn for boxes of 60 pixels.
inline constexpr double kBoxScale = kBoxSide / 60.0;

// The middle of a square, from the board's lower left, with y up.
constexpr Point middleOf(int square) {
  const int row = (square - 1) / 10;
  const int along = (square - 1) % 10;
  return {((row % 2 ? 9 - along : along) + 0.5) * kBoxSide, (row + 0.5) * kBoxSide};
}

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A piece of something that lies on the grid.
struct Disc {
  Point centre;
  double radius = 0;
};

// All that the snakes cover as they sway, in the same coordinates.
std::vector<Disc> snakeCourses();

}  // namespace art
