#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// A picture on the graphics card that frames are drawn into and kept in, of the size of the viewport, with a stencil.
// For the context that is current when it is made. Throws std::runtime_error if the driver cannot make one.
class FrameTarget {
 public:
  explicit FrameTarget(Size pixels);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  Size size() const { return m_size; }
  // Where the next drawing goes, until unbind().
  void bind() const;
  static void unbind();

 private:
  friend class Renderer;

  void release();

  Size m_size;
  unsigned m_framebuffer = 0;
  unsigned m_texture = 0;
  unsigned m_stencil = 0;
};

// Draws lists with OpenGL ES 2, in the context that is current. Throws std::runtime_error if it cannot.
class Renderer {
 public:
  Renderer();

  // Shows the world from (0, 0) to `world` in the viewport, which is in pixels; the rest of the frame is black.
  void draw(const DrawList& list, Size world, const Rect& viewport);
  // Draws only inside the areas, which are in world coordinates, over what the viewport shows already; the same pixels
  // there as draw() would give.
  void redraw(const DrawList& list, Size world, const Rect& viewport, std::span<const Rect> areas);
  // Copies the target's pixels into the viewport of the window's frame: those inside the areas, or all if there are
  // none.
  void copy(const FrameTarget& target, const Rect& viewport, Size world, std::span<const Rect> areas);
  static Image readPixels(const Rect& viewport);
  // Gives the driver's copies of the textures that have died back, which each frame also does before it draws.
  void deleteUnused();

  // The pixels that an area of the world covers, in whole pixels.
  static Rect toPixels(const Rect& area, Size world, const Rect& viewport);
  // The area of the world that some pixels show, unrounded.
  static Rect toWorld(const Rect& pixels, Size world, const Rect& viewport);

 private:
  struct Program {
    unsigned name = 0;
    int worldSize = -1;
  };

  static Program link(const char* fragmentSource);
  void use(const Program& program, Size world) const;
  unsigned upload(Texture& texture);
  // Draws the batches that reach into `limit`, which is in pixels, under a scissor to it, from the piece `firstPiece`
  // on.
  void drawBatches(const DrawList& list, Size world, const Rect& viewport, const Rect& limit,
                   std::size_t firstPiece = 0);
  // The last piece that covers all of `limit` with opaque pixels, since nothing under it shows there.
  std::optional<std::size_t> coverOf(const DrawList& list, Size world, const Rect& viewport, const Rect& limit);
  bool covers(const DrawList& list, const DrawList::Piece& piece, const Rect& area);
  void applyClip(const DrawList::Clip& clip, Size world, const Rect& viewport, const Rect& limit) const;

  // Made when first needed, since few screens grey a picture and each program costs the first frame time.
  const Program& grey();

  Program m_plain;
  Program m_textured;
  std::optional<Program> m_grey;
  // The names of textures that have died since the last frame. Textures may outlive the renderer.
  std::shared_ptr<std::vector<unsigned>> m_unused = std::make_shared<std::vector<unsigned>>();
  // Of the uploaded pictures that have one, a large upright rectangle of opaque texels, in texels from the top left.
  std::unordered_map<unsigned, Rect> m_opaqueParts;
};

}  // namespace engine
