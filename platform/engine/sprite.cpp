#include "engine/sprite.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {
namespace {

// Where the three bands of one axis begin and end, on the screen and in the texture.
struct Bands {
  Bands(float length, float picture, float head, float tail) {
    const float shrink = std::min(length / (head + tail), 1.f);
    edges = {0, head * shrink, length - tail * shrink, length};
    uv = {0, head / picture, 1 - tail / picture, 1};
  }

  std::array<float, 4> edges;
  std::array<float, 4> uv;
};

}  // namespace

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
  SpriteFrame frame = SpriteFrame::load(file);
  return frame ? std::make_unique<Sprite>(std::move(frame)) : nullptr;
}

Sprite::Sprite(SpriteFrame frame) {
  setAnchor(anchor::kCentre);
  setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
  m_frame = std::move(frame);
  setSize(m_frame.size);
}

void Sprite::setTexture(TexturePtr texture) {
  if (!texture) return;
  const Size kept = m_frame ? size() : texture->size();
  m_frame = SpriteFrame::whole(std::move(texture));
  setSize(kept);
}

void Sprite::draw(Canvas& canvas) const {
  if (!m_frame || m_frame.trimmed.isEmpty()) return;
  const Rgba tint(color(), opacity());
  const Size sheet = m_frame.texture->size();
  const auto corner = [&](float x, float y) {
    const Vec2 inFrame = m_frame.trimmed.origin + m_frame.trimmed.size.point(x, y);
    const Vec2 share{inFrame.x / m_frame.size.width, inFrame.y / m_frame.size.height};
    const Vec2 texel = m_frame.source.origin +
                       (m_frame.rotated ? m_frame.source.size.point(y, x) : m_frame.source.size.point(x, 1 - y));
    return Vertex{point(m_flippedX ? 1 - share.x : share.x, m_flippedY ? 1 - share.y : share.y),
                  {texel.x / sheet.width, texel.y / sheet.height},
                  tint};
  };
  canvas.drawQuad({m_frame.texture, m_additive, m_grey}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

NinePatch::NinePatch(const std::string& file) : m_texture(Texture::load(file)) {
  setAnchor(anchor::kCentre);
  if (m_texture) setSize(m_texture->size());
  m_middle = {point(1.0 / 3, 1.0 / 3), size() * (1.0 / 3)};
}

NinePatch::NinePatch(const std::string& file, Size size) : NinePatch(file) { setSize(size); }

void NinePatch::draw(Canvas& canvas) const {
  if (!m_texture || width() <= 0 || height() <= 0) return;
  const Size picture = m_texture->size();
  const Bands across(width(), picture.width, m_middle.left(), picture.width - m_middle.right());
  const Bands down(height(), picture.height, m_middle.bottom(), picture.height - m_middle.top());
  const Rgba tint(color(), opacity());

  std::array<Vertex, 9 * 6> vertices;
  auto next = vertices.begin();
  for (int cell = 0; cell < 9; ++cell) {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const int column = cell % 3 + dx;
      const int row = cell / 3 + dy;
      *next++ = {{across.edges[column], height() - down.edges[row]}, {across.uv[column], down.uv[row]}, tint};
    }
  }
  canvas.drawTriangles({m_texture}, vertices);
}

}  // namespace engine
