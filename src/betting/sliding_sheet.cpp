/*
 * Gives a panel a plain layer of its own size, and limits the panel's touches to that layer.
 */
#include "betting/sliding_sheet.h"

#include "engine/layer.h"

namespace betting {

using namespace engine;

Node& addSheet(Node& panel, float x) {
  Node& sheet = panel.add(std::make_unique<ColorLayer>(Color{61, 61, 61}), {.at = {x, 0}});
  sheet.setSize(panel.size());
  return sheet;
}

void keepTouchesOn(Node& panel, const Weak<>& sheet) {
  // The handle is captured by reference and read at each touch, so a missing sheet takes none.
  panel.setTouchListener(
      {.began = [&sheet](const Touch& touch) { return sheet && sheet->containsWorldPoint(touch.location); }});
}

}  // namespace betting
