#pragma once

#include "art/pen.h"

namespace art {

inline constexpr int kBoardSide = 600;
inline constexpr int kBoxSide = 60;

// The middle of a square, from the board's lower left, with y up.
constexpr Point middleOf(int square) {
  const int row = (square - 1) / 10;
  const int along = (square - 1) % 10;
  return {((row % 2 ? 9 - along : along) + 0.5) * kBoxSide, (row + 0.5) * kBoxSide};
}

}  // namespace art
