/*
 * Builds the screen-sized layers: the plain one, the scene that holds a content node, and the one
 * filled with a colour or a gradient, which is worked out at the corners and left to the canvas to
 * blend between.
 */
#include "engine/layer.h"

#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {

Layer::Layer() {
  setSize(visibleSize());
  setAnchor(anchor::kCentre);
  setIgnoreAnchor(true);
}

std::unique_ptr<Scene> Scene::with(std::unique_ptr<Node> content) {
  auto scene = std::make_unique<Scene>();
  scene->m_content = scene->add(std::move(content));
  return scene;
}

ColorLayer::ColorLayer(Color color, int opacity) {
  setColor(color);
  setOpacity(opacity);
}

void ColorLayer::setGradient(Color end, Vec2 direction) {
  m_end = end;
  m_direction = direction;
}

void ColorLayer::draw(Canvas& canvas) const {
  const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
  const Color from = color();
  const Color to = m_end.value_or(from);
  const auto corner = [&](float x, float y) {
    // Dividing by the reach keeps t within 0 and 1 for any direction. For (0, -1) the top corners
    // get 0.5 - 0.5 = 0, the start colour, and the bottom ones 1.
    const float t = reach > 0 ? 0.5f + ((x - 0.5f) * m_direction.x + (y - 0.5f) * m_direction.y) / reach : 0;
    const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, t)); };
    return Vertex{point(x, y), {}, Rgba({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)}, opacity())};
  };
  canvas.drawQuad({}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace engine
