/*
 * The functions return the four points of a cubic Bézier curve and differ in where they put the
 * two controls.
 */
#include "game/roll/coin_curves.h"

namespace SnakeLadder {

using engine::Vec2;

namespace {

// At these shares of the way across and of the way up.
Vec2 between(Vec2 from, Vec2 to, double across, double up) {
  return {std::lerp(from.x, to.x, across), std::lerp(from.y, to.y, up)};
}

}  // namespace

CoinCurve animationFuncBiddingGetValues(Vec2 from, Vec2 to) {
  return {from, between(from, to, 2. / 3, 2. / 9), between(from, to, 1, 0.5), to};
}

CoinCurve animationFuncLorbaGetValues(Vec2 from, Vec2 to) {
  return {from, between(from, to, 1. / 3, 5. / 9), between(from, to, 2. / 3, 8. / 9), to};
}

CoinCurve highArc(Vec2 from, Vec2 to, float layerWidth) {
  // The sign follows the direction: from x 100 to 500 it is 100, giving controls at 0 and 600, and
  // the way back gives 600 and 0.
  const float outward = (to.x - from.x) / 4;
  const double top = (from.x <= to.x ? from.y : to.y) + 0.6 * layerWidth;
  return {from, {from.x - outward, top}, {to.x + outward, top}, to};
}

CoinCurve animationFuncLadderClimbGetValues(Vec2 from, Vec2 to) {
  // The rise is about 303, and with level ends the curve peaks at three quarters of it, about 227.
  const Vec2 rise{0, 350 * std::sqrt(0.75)};
  return {from, between(from, to, 0.25, 0) + rise, between(from, to, 0.75, 0) + rise, to};
}

}  // namespace SnakeLadder
