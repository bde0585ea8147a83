#pragma once

// The curves along which coins fly.

#include "engine/geometry.h"

namespace SnakeLadder {

struct CoinCurve {
  engine::Vec2 from;
  engine::Vec2 control1;
  engine::Vec2 control2;
  engine::Vec2 to;
};

// Sets off sideways and drops onto its end.
CoinCurve animationFuncBiddingGetValues(engine::Vec2 from, engine::Vec2 to);
// Sets off steeply and levels out.
CoinCurve animationFuncLorbaGetValues(engine::Vec2 from, engine::Vec2 to);
// Swings out beyond both ends, high over the board.
CoinCurve highArc(engine::Vec2 from, engine::Vec2 to, float layerWidth);
// Half an ellipse of a fixed height.
CoinCurve animationFuncLadderClimbGetValues(engine::Vec2 from, engine::Vec2 to);
inline CoinCurve animationFuncSnakeBiteGetValues(engine::Vec2 from, engine::Vec2 to) {
  return animationFuncLadderClimbGetValues(from, to);
}

}  // namespace SnakeLadder
