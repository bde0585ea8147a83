#pragma once

#include "engine/node.h"

// The grey sheet on which the betting panel and the number-bets list slide in and out.
namespace betting {

inline constexpr engine::Seconds kSlideTime{0.3};

// Of the panel's size, with its left edge at `x`.
engine::Node& addSheet(engine::Node& panel, float x);
// Makes the panel keep the touches that begin on its sheet from what lies beneath, and no others. The sheet may come
// later; `sheet` must live as long as the panel.
void keepTouchesOn(engine::Node& panel, const engine::Weak<>& sheet);

}  // namespace betting
