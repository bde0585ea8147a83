/*
 * Builds clipping nodes from outlines of points: circles are sampled by angle, rounded rectangles
 * are joined from four Bezier corners. The single Mask instance holds the circle stencils by
 * radius, and every circular mask of one radius shares its stencil. Rounded rectangles are drawn
 * afresh on each call and share nothing.
 */
#include "ui/mask.h"

#include "engine/director.h"

using namespace engine;

namespace {

std::unique_ptr<ClippingNode> maskOf(const std::vector<Vec2>& outline) {
  auto stencil = std::make_unique<DrawNode>();
  stencil->drawPolygon(outline, color::kYellow);
  return std::make_unique<ClippingNode>(std::move(stencil));
}

}  // namespace

Mask& Mask::getInstance() {
  static Mask instance;
  return instance;
}

std::vector<Vec2> circularMaskOutline(int radius) {
  // Steps of a twentieth of a radian up to 10 go round the circle more than once; the second round changes nothing.
  constexpr float kStep = 0.05f;
  constexpr float kEnd = 10;
  std::vector<Vec2> outline;
  for (float angle = 0; angle < kEnd; angle += kStep) {
    outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(radius));
  }
  return outline;
}

std::unique_ptr<ClippingNode> Mask::getCircularMask(int radius) {
  // Looking up a new radius inserts a null pointer, which the block below fills through this
  // reference. A later call with the same radius finds it set and skips the drawing.
  std::shared_ptr<const DrawNode>& shared = getInstance().m_circleStencils[radius];
  if (!shared) {
    constexpr float kBorderWidth = 2;
    constexpr int kTransparent = 0;
    const std::vector<Vec2> outline = circularMaskOutline(radius);
    auto stencil = std::make_shared<DrawNode>();
    stencil->drawPolygon(outline, color::kWhite, kTransparent);
    // The remainder joins the last corner back to the first, so the border has no open end.
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
      stencil->drawLine(outline[corner], outline[(corner + 1) % outline.size()], kBorderWidth, color::kWhite);
    }
    shared = std::move(stencil);
  }
  // Each caller gets a clipping node of its own; only the stencil inside is shared, and it is
  // const because other masks use it too.
  auto mask = std::make_unique<ClippingNode>(shared);
  mask->apply({.at = visibleSize().centre(), .anchor = anchor::kCentre});
  return mask;
}

std::unique_ptr<ClippingNode> Mask::getRoundedCornerMask(Size size, int radius) {
  constexpr int kPointsPerCorner = 10;
  return createRoundedRectMaskNode(size, radius, kPointsPerCorner);
}

std::unique_ptr<ClippingNode> Mask::createRoundedRectMaskNode(Size size, float radius, int pointsPerCorner) {
  // How far from a corner the control points of its quarter circle lie.
  const float k = 0.44777155f * radius;
  const float r = radius;
  const auto [w, h] = size;
  // The corners run from the lower left by way of the lower right and upper right to the upper
  // left. For a size of 100 by 60 and a radius of 10, k is about 4.48, and the first curve goes
  // from (0, 10) to (10, 0) with controls (0, 4.48) and (4.48, 0).
  const Vec2 corners[4][4] = {{{0, r}, {0, k}, {k, 0}, {r, 0}},
                              {{w - r, 0}, {w - k, 0}, {w, k}, {w, r}},
                              {{w, h - r}, {w, h - k}, {w - k, h}, {w - r, h}},
                              {{r, h}, {k, h}, {0, h - k}, {0, h - r}}};
  // With 10 points per corner this makes 41 points. The curves overwrite 0 to 39, and the last one
  // keeps the first corner's start, which closes the outline.
  std::vector<Vec2> outline(4 * pointsPerCorner + 1, corners[0][0]);
  int start = 0;
  for (const auto& [from, control1, control2, to] : corners) {
    appendCubicBezier(start, outline, from, control1, control2, to, pointsPerCorner);
    start += pointsPerCorner;
  }
  return maskOf(outline);
}

void Mask::appendCubicBezier(int start, std::vector<Vec2>& points, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to,
                             int count) {
  // The cast keeps the division from being an integer one, which would give 0 each time. A count
  // of 10 gives 0, 0.1 and so on to 0.9; `at` throws if the points do not fit.
  for (int i = 0; i < count; ++i)
    points.at(start + i) = cubicBezier(from, control1, control2, to, static_cast<double>(i) / count);
}
