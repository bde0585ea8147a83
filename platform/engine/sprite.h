#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A picture, centred on its position and drawn over the node's whole size.
class Sprite : public Node {
 public:
  // Null if the picture is missing or damaged.
  static std::unique_ptr<Sprite> create(const std::string& file);

  // An empty frame gives a sprite of no size that draws nothing.
  explicit Sprite(SpriteFrame frame = {});
  explicit Sprite(const std::string& file) : Sprite(SpriteFrame::load(file)) {}
  explicit Sprite(TexturePtr texture) : Sprite(SpriteFrame::whole(std::move(texture))) {}

  const SpriteFrame& frame() const { return m_frame; }
  // The sprite takes the frame's size.
  void setFrame(SpriteFrame frame);

  const TexturePtr& texture() const { return m_frame.texture; }
  // The sprite keeps its size. A missing picture changes nothing.
  void setTexture(TexturePtr texture);
  void setTexture(const std::string& file) { setTexture(Texture::load(file)); }

  bool isFlippedX() const { return m_flippedX; }
  void setFlippedX(bool flipped) { m_flippedX = flipped; }
  void setFlippedY(bool flipped) { m_flippedY = flipped; }
  // Adds its light to what lies behind it.
  void setAdditive(bool additive) { m_additive = additive; }
  void setGrey(bool grey) { m_grey = grey; }
  bool isGrey() const { return m_grey; }

  Description describe() const override { return {.kind = "Sprite", .picture = m_frame.name}; }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  SpriteFrame m_frame;
  bool m_flippedX = false;
  bool m_flippedY = false;
  bool m_additive = false;
  bool m_grey = false;
};

// A picture whose middle stretches to the node's size while its corners keep theirs. It starts at the picture's size,
// with the middle third stretching; a missing picture draws nothing.
class NinePatch : public Node {
 public:
  explicit NinePatch(SpriteFrame frame);
  explicit NinePatch(const std::string& file) : NinePatch(SpriteFrame::load(file)) {}
  NinePatch(const std::string& file, Size size);

  // The part that stretches, in the picture's pixels from its top left.
  void setCapInsets(const Rect& middle) { m_middle = middle; }

  Description describe() const override { return {.kind = "NinePatch", .picture = m_frame.name}; }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  SpriteFrame m_frame;
  Rect m_middle;
};

}  // namespace engine
