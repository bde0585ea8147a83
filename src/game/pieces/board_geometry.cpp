/*
 * Converts between square numbers and points by way of a row and a column, both counted from 1.
 * Odd rows count from left to right and even rows from right to left, so both directions of the
 * conversion mirror the column in even rows. The grid must have at least one column, since rowOf
 * divides by it.
 */
#include "game/pieces/board_geometry.h"

#include <algorithm>

namespace SnakeLadder {

using engine::Vec2;

namespace {

// Which of `count` boxes in a line holds the offset, counted from 1.
int boxAt(float offset, int boxLength, int count) {
  // With boxes of 60, an offset of 60 gives 1 and 61 gives 2, while 0 is lifted to 1. The max
  // keeps a box shorter than one point from causing a division by zero.
  return static_cast<int>(std::clamp<float>(std::ceil(offset / std::max(boxLength, 1)), 1, count));
}

}  // namespace

void BoardGeometry::setBoardDimension(dimension grid) {
  m_grid = grid;
  setOneBoxSize();
}

void BoardGeometry::setOneBoxSize() {
  m_boxSize = {m_boardSize.width / m_grid.columns, m_boardSize.height / m_grid.rows};
}

int BoardGeometry::rowOf(int square) const { return square / m_grid.columns + (square % m_grid.columns != 0); }

Vec2 BoardGeometry::calculateAxis(int square) const {
  const int row = rowOf(square);
  // Square 11 of a ten-column grid is the first along row 2, so it gets column 10, right above
  // square 10.
  const int along = square - (row - 1) * m_grid.columns;
  const int column = row % 2 != 0 ? along : m_grid.columns + 1 - along;
  return {(column - 1) * boxWidth(), (row - 1) * boxHeight()};
}

Vec2 BoardGeometry::calculateAxisForLadder(int square) const {
  const float abovePlank = m_boxSize.height - getWoodenPlankHeight();
  return calculateAxis(square) + Vec2{boxWidth() / 2, std::trunc(getWoodenPlankHeight() + abovePlank / 2)};
}

Vec2 BoardGeometry::calculateAxisForSnake(int square) const {
  return calculateAxis(square) + Vec2{boxWidth() / 2, boxHeight() / 2};
}

Vec2 BoardGeometry::getPlayerPlacementInBox(int square) const {
  // calculateAxis would put square 0 a row below the board, so the start square gets a corner one
  // box to the left of square 1.
  const Vec2 corner = square == kStartSquare ? Vec2{-m_boxSize.width, 0} : calculateAxis(square);
  return corner + Vec2{m_boxSize.width / 2, getWoodenPlankHeight()};
}

float BoardGeometry::getAngleForRotation(position ends) const {
  const Vec2 span = calculateAxis(ends.to) - calculateAxis(ends.from);
  return static_cast<float>(std::atan2(span.x, std::abs(span.y)) / engine::radians(1));
}

int BoardGeometry::convertVecToBoardNumber(Vec2 point) const {
  const int row = boxAt(point.y, boxHeight(), m_grid.rows);
  const int column = boxAt(point.x, boxWidth(), m_grid.columns);
  return (row - 1) * m_grid.columns + (row % 2 != 0 ? column : m_grid.columns + 1 - column);
}

}  // namespace SnakeLadder
