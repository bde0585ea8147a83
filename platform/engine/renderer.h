#pragma once

#include <memory>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// Draws lists with OpenGL ES 2, in the context that is current. Throws std::runtime_error if it cannot.
class Renderer {
 public:
  Renderer();

  // Shows the world from (0, 0) to `world` in the viewport, which is in pixels; the rest of the frame is black.
  void draw(const DrawList& list, Size world, const Rect& viewport);
  static Image readPixels(const Rect& viewport);

 private:
  struct Program {
    unsigned name = 0;
    int worldSize = -1;
  };

  static Program link(const char* fragmentSource);
  void use(const Program& program, Size world) const;
  unsigned upload(Texture& texture);
  void applyClip(const DrawList::Clip& clip, Size world, const Rect& viewport) const;

  Program m_plain;
  Program m_textured;
  Program m_grey;
  // The names of textures that have died since the last frame. Textures may outlive the renderer.
  std::shared_ptr<std::vector<unsigned>> m_unused = std::make_shared<std::vector<unsigned>>();
};

}  // namespace engine
