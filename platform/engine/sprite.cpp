/*
 * Turns frames into tinted vertices at draw time, from the node's present size: one quad for a
 * Sprite, nine cells for a NinePatch. Both go through textureCoordinates(), which hides how a
 * frame lies in its sheet.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {
namespace {

// Where the three bands of one axis begin and end, on the screen and in the texture.
struct Bands {
  Bands(float length, float picture, float head, float tail) {
    // Caps of 10 and 10 in a length of 100 put the edges at 0, 10, 90 and 100. In a length of 10
    // both shrink by half and the middle vanishes.
    const float shrink = std::min(length / (head + tail), 1.f);
    edges = {0, head * shrink, length - tail * shrink, length};
    uv = {0, head / picture, 1 - tail / picture, 1};
  }

  std::array<float, 4> edges;
  std::array<float, 4> uv;
};

// Where the point at these fractions of a frame, from its lower left, lies in its texture.
Vec2 textureCoordinates(const SpriteFrame& frame, float x, float y) {
  const Size sheet = frame.texture->size();
  const Vec2 texel =
      frame.source.origin + (frame.rotated ? frame.source.size.point(y, x) : frame.source.size.point(x, 1 - y));
  return {texel.x / sheet.width, texel.y / sheet.height};
}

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
  // Read before the texture is moved away and the frame replaced; the first picture brings its own
  // size.
  const Size kept = m_frame ? size() : texture->size();
  m_frame = SpriteFrame::whole(std::move(texture));
  setSize(kept);
}

void Sprite::draw(Canvas& canvas) const {
  if (!m_frame || m_frame.trimmed.isEmpty()) return;
  const Rgba tint(color(), opacity());
  const auto corner = [&](float x, float y) {
    const Vec2 inFrame = m_frame.trimmed.origin + m_frame.trimmed.size.point(x, y);
    // Shares of the untrimmed frame keep the cut-off margin in place. A part starting 10 into a
    // width of 100 begins at 10%, or at 90% when flipped.
    const Vec2 share{inFrame.x / m_frame.size.width, inFrame.y / m_frame.size.height};
    return Vertex{point(m_flippedX ? 1 - share.x : share.x, m_flippedY ? 1 - share.y : share.y),
                  textureCoordinates(m_frame, x, y), tint};
  };
  canvas.drawQuad({m_frame.texture, m_additive, m_grey}, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

NinePatch::NinePatch(SpriteFrame frame) : m_frame(std::move(frame)) {
  setAnchor(anchor::kCentre);
  setSize(m_frame.size);
  // Needs the size set just before; a later setSize() leaves these insets as they are.
  m_middle = {point(1.0 / 3, 1.0 / 3), size() * (1.0 / 3)};
}

NinePatch::NinePatch(const std::string& file, Size size) : NinePatch(file) { setSize(size); }

void NinePatch::draw(Canvas& canvas) const {
  if (!m_frame || width() <= 0 || height() <= 0) return;
  const Size picture = m_frame.size;
  // The insets count from the picture's top, so bottom(), the smaller y, ends the upper band.
  const Bands across(width(), picture.width, m_middle.left(), picture.width - m_middle.right());
  const Bands down(height(), picture.height, m_middle.bottom(), picture.height - m_middle.top());
  const Rgba tint(color(), opacity());

  std::array<Vertex, std::size_t{9} * 6> vertices;
  auto next = vertices.begin();
  for (int cell = 0; cell < 9; ++cell) {
    // Two triangles a cell. Cell 5 is column 2, row 1, and its far corner uses edges 3 and 2.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      const int column = cell % 3 + dx;
      const int row = cell / 3 + dy;
      *next++ = {{across.edges[column], height() - down.edges[row]},
                 textureCoordinates(m_frame, across.uv[column], 1 - down.uv[row]),
                 tint};
    }
  }
  canvas.drawTriangles({m_frame.texture}, vertices);
}

}  // namespace engine
