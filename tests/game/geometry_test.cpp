/*
 * Checks the arithmetic behind the board: the way from a square's number to its place and back,
 * and the control points of the coins' flights. No scene is started. One 600 by 600 board, with
 * squares of 60, serves most of the geometry checks.
 */
#include <gtest/gtest.h>

#include "game/pieces/board_geometry.h"
#include "game/roll/coin_curves.h"

namespace {

using engine::Vec2;
using namespace SnakeLadder;

const BoardGeometry kBoard({600, 600});

// Rows of ten change direction: 11 lies right above 10 at the right edge, and 21 right above 20 at
// the left.
TEST(BoardGeometry, SquaresWindUpwardsFromTheLowerLeft) {
  const std::pair<int, Vec2> corners[] = {{1, {0, 0}},   {10, {540, 0}}, {11, {540, 60}},
                                          {20, {0, 60}}, {21, {0, 120}}, {100, {0, 540}}};
  for (const auto& [square, corner] : corners) EXPECT_EQ(kBoard.calculateAxis(square), corner) << square;
  for (int square = 1; square <= kLastSquare; ++square) {
    EXPECT_EQ(kBoard.convertVecToBoardNumber(kBoard.calculateAxisForSnake(square)), square);
  }
  // A tenth of 648 is 64.8, yet the corner lies at multiples of 64: squares have whole sides.
  EXPECT_EQ(BoardGeometry({648, 648}).calculateAxis(11), Vec2(9 * 64, 64));
}

TEST(BoardGeometry, APointOnOrBeyondAnEdgeIsInTheNearestSquare) {
  // {700, 700} is pulled back to the top right square, which is 91, since the top row runs
  // leftwards to 100.
  const std::pair<Vec2, int> cases[] = {{{0, 0}, 1},   {{0, 90}, 20},   {{0, 150}, 21},
                                        {{150, 0}, 3}, {{-50, -50}, 1}, {{700, 700}, 91}};
  for (const auto& [point, square] : cases) EXPECT_EQ(kBoard.convertVecToBoardNumber(point), square);
}

TEST(BoardGeometry, TokensStandOnThePlankAndLaddersLeanTowardsTheirTop) {
  EXPECT_EQ(kBoard.getPlayerPlacementInBox(kStartSquare), Vec2(-30, 5));
  EXPECT_EQ(kBoard.getPlayerPlacementInBox(1), Vec2(30, 5));
  EXPECT_EQ(kBoard.calculateAxisForLadder(1), Vec2(30, 32));
  // Degrees count clockwise from straight up: 19 is one square across and one up from 1.
  EXPECT_FLOAT_EQ(kBoard.getAngleForRotation({1, 21}), 0);
  EXPECT_FLOAT_EQ(kBoard.getAngleForRotation({1, 19}), 45);
  EXPECT_FLOAT_EQ(kBoard.getAngleForRotation({10, 12}), -45);
}

TEST(CoinCurves, HaveTheirControlPointsWhereTheRulesPutThem) {
  const Vec2 left{0, 90};
  const Vec2 right{360, 990};
  const auto expect = [](const CoinCurve& curve, Vec2 first, Vec2 second) {
    EXPECT_LT((curve.control1 - first).length(), 0.01);
    EXPECT_LT((curve.control2 - second).length(), 0.01);
  };
  expect(animationFuncBiddingGetValues(left, right), {240, 290}, {360, 540});
  expect(animationFuncLorbaGetValues(left, right), {120, 590}, {240, 890});
  // Either way, the arc is measured from its left end.
  expect(highArc(left, right, 600), {-90, 450}, {450, 450});
  expect(highArc(right, left, 600), {450, 450}, {-90, 450});
}

}  // namespace
