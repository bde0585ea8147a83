#pragma once

#include "engine/action.h"

// Jitters a node around its position with value noise.
class ActionShake {
 public:
  static engine::Action create(engine::Seconds duration = engine::Seconds(0.8), float speed = 6, float magnitude = 4);

  // In (-1, 1] at whole coordinates, blended in between.
  static double noise(double x, double y);
};
