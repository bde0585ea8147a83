#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw_node.h"

// The corners of the circle that a circular mask cuts out, around the origin.
std::vector<engine::Vec2> circularMaskOutline(int radius);

// Makes the clipping nodes that cut pictures to shape.
class Mask {
 public:
  static Mask& getInstance();

  // The circle lies around the node's origin, its border of two points wide included. The node stands at the middle of
  // the screen until it is placed.
  static std::unique_ptr<engine::ClippingNode> getCircularMask(int radius);
  // The rectangle's lower-left corner is the node's origin.
  static std::unique_ptr<engine::ClippingNode> getRoundedCornerMask(engine::Size size, int radius);
  static std::unique_ptr<engine::ClippingNode> createRoundedRectMaskNode(engine::Size size, float radius,
                                                                         int pointsPerCorner);

  // Overwrites `count` points from `start` on with the curve, its end point left out.
  static void appendCubicBezier(int start, std::vector<engine::Vec2>& points, engine::Vec2 from, engine::Vec2 control1,
                                engine::Vec2 control2, engine::Vec2 to, int count);

 private:
  // Every avatar of a size is cut by the same circle, so each size's stencil is made once: a long list of toasts holds
  // one instead of one for each avatar.
  std::map<int, std::shared_ptr<const engine::DrawNode>> m_circleStencils;
};
