#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace walk {

// What a screen may do that the checks would otherwise call a fault: a label that lies under that picture, or a label
// with that text that stands outside its panel.
struct Allowance {
  std::string picture;
  std::string text;
};

// The faults of the running scene as the player sees it now, one line each: labels off the screen, outside their panel,
// across the edge of a larger picture or under a picture drawn after them; buttons partly off the screen; board squares
// under a control.
std::vector<std::string> layoutFaults(const std::vector<Allowance>& allowed = {});

}  // namespace walk
