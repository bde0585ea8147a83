#pragma once

#include <initializer_list>

#include "engine/node.h"

// The movements that the screens have in common.
namespace ui {

struct ScaleStep {
  engine::Seconds duration;
  float scale;
};
struct MoveStep {
  engine::Seconds duration;
  engine::Vec2 offset;
};

// scaleSteps({{0.2s, 1.15}, {0.1s, 1}})
engine::Action scaleSteps(std::initializer_list<ScaleStep> steps);
engine::Action moveSteps(std::initializer_list<MoveStep> steps);

// Swells to `peak` and settles at 1 after a second, smaller bounce.
engine::Action popIn(float peak = 1.4f);

// These three go on for ever. Each shake belongs to one node.
engine::Action shake();
engine::Action wobble(float degrees = 3, engine::Seconds swing = engine::Seconds(0.08));
engine::Action spin(float degrees, engine::Seconds period);

// Shows one of two nodes at a time, on a timer of `owner`. Starts with the first.
void alternate(engine::Node& owner, std::string_view timer, engine::Node& first, engine::Node& second,
               engine::Seconds period = engine::Seconds(0.7));

}  // namespace ui
