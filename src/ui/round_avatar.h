#pragma once

#include "engine/sprite.h"

namespace ui {

// A picture cut to a circle around the node's position. It starts as the default avatar.
class RoundAvatar : public engine::Node {
 public:
  // Pictures are scaled evenly into a square of side `fit`.
  RoundAvatar(int radius, float fit);

  // In the middle of a frame picture.
  static RoundAvatar& addTo(engine::Node& frame, int radius, float fit);

  // A missing picture changes nothing.
  void show(const engine::TexturePtr& texture);
  void show(const std::string& file) { show(engine::Texture::load(file)); }
  // Takes the sprite itself, which a running download may still fill.
  void show(std::unique_ptr<engine::Sprite> sprite);
  // Puts the sprite where the picture is, at the picture's scale, and drops the picture.
  void replace(std::unique_ptr<engine::Sprite> sprite);

  engine::Sprite& picture() const { return *m_picture; }

 private:
  engine::Node& m_mask;
  float m_fit;
  engine::Sprite* m_picture = nullptr;
};

}  // namespace ui
