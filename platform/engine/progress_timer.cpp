#include "engine/progress_timer.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {
namespace {

// Where a ray from the centre meets the edge of the unit square.
Vec2 onEdge(float degrees) {
  const Vec2 ray{std::sin(radians(degrees)), std::cos(radians(degrees))};
  return anchor::kCentre + ray * (0.5 / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(const std::string& file, Type type) : m_texture(Texture::load(file)), m_type(type) {
  setAnchor(anchor::kCentre);
  if (m_texture) setSize(m_texture->size());
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0; }

void ProgressTimer::draw(Canvas& canvas) const {
  if (!m_texture) return;
  const float share = m_percentage / 100;
  const auto vertex = [&](Vec2 unit) {
    return Vertex{point(unit.x, unit.y), {unit.x, 1 - unit.y}, {color(), opacity()}};
  };

  if (m_type == Type::kBar) {
    const float left = m_fixedPoint * (1 - share);
    const float right = left + share;
    return canvas.drawQuad({m_texture}, {vertex({left, 0}), vertex({right, 0}), vertex({right, 1}), vertex({left, 1})});
  }
  // Eighths of a turn end on the square's corners and on the middles of its sides.
  constexpr float kSector = 45;
  std::vector<Vertex> fan;
  for (float from = 0; from < 360 * share; from += kSector) {
    fan.insert(fan.end(),
               {vertex(anchor::kCentre), vertex(onEdge(from)), vertex(onEdge(std::min(from + kSector, 360 * share)))});
  }
  canvas.drawTriangles({m_texture}, fan);
}

}  // namespace engine
