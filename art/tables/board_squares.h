#pragma once

#include <cmath>
#include <vector>

#include "art/pen.h"

namespace art {

// Narrow enough to leave the screen's edges to the bet buttons of the endless mode.
inline constexpr int kBoardSide = 510;
inline constexpr int kBoxSide = 51;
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
