/*
 * Turns lines and convex polygons into coloured triangles and widens the bounds with each corner.
 */
#include "engine/draw_node.h"

namespace engine {

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color, int opacity) {
  const Vec2 along = to - from;
  if (along.length() == 0) return;
  // Half the width, square to the line: from (0, 0) to (10, 0) at width 4 it is (0, 2).
  const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
  drawPolygon(std::array{from - side, to - side, to + side, from + side}, color, opacity);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color color, int opacity) {
  // A fan around the first corner: four corners give 0-1-2 and 0-2-3, fewer than three give
  // nothing.
  for (std::size_t last = 2; last < corners.size(); ++last) {
    for (const Vec2 corner : {corners[0], corners[last - 1], corners[last]}) {
      m_triangles.push_back({corner, {}, {color, opacity}});
      m_shape.add(corner);
    }
  }
}

}  // namespace engine
