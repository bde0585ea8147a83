#pragma once

#include "engine/node.h"

// The grey sheet on which the betting panel and the number-bets list slide in and out.
namespace betting {

inline constexpr engine::Seconds kSlideTime{0.3};

// Of the panel's size, with its left edge at `x`.
engine::Node& addSheet(engine::Node& panel, float x);
// Makes the panel keep the touches that begin on its sheet from what lies beneath, and no others.
void keepTouchesOn(engine::Node& panel, const engine::Node& sheet);

}  // namespace betting
