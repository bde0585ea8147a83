#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// Premultiplied.
struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  Rgba() = default;
  Rgba(Color color, int opacity);
  bool operator==(const Rgba&) const = default;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Rgba color;
  bool operator==(const Vertex&) const = default;
};

struct Material {
  TexturePtr texture;  // null for plain colour
  bool additive = false;
  bool grey = false;
  bool operator==(const Material&) const = default;
};

// One frame, as triangles in world coordinates. Two equal lists look the same.
struct DrawList {
  // The drawable area: inside `bounds` and inside every stencil.
  struct Clip {
    Rect bounds;
    std::vector<std::vector<Vec2>> stencils;
    bool operator==(const Clip&) const = default;
  };
  // One draw call.
  struct Batch {
    Material material;
    std::size_t clip = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    Rect bounds;  // of what it draws, within its clip
    bool operator==(const Batch&) const = default;
  };
  // What one node drew with one material: the unit in which two frames are compared.
  struct Piece {
    std::size_t batch = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    Rect bounds;
    std::size_t digest = 0;  // of the material, the clip and the vertices
    bool operator==(const Piece&) const = default;
  };

  std::vector<Vertex> vertices;
  std::vector<Clip> clips;
  std::vector<Batch> batches;
  std::vector<Piece> pieces;
  // The first piece is opaque and fills the screen, so what lies under it needs no clearing.
  bool coversAll = false;
  bool operator==(const DrawList&) const = default;

  std::span<const Vertex> verticesOf(const Piece& piece) const {
    return std::span(vertices).subspan(piece.first, piece.count);
  }
  // Whether the two draw the same pixels in the same place.
  static bool isSame(const DrawList& list, const Piece& piece, const DrawList& other, const Piece& otherPiece);
};

// Records what a scene shows. Nodes draw on it in their own coordinates. What is off the screen, clipped away or behind
// an opaque picture that fills the screen is left out.
class Canvas {
 public:
  struct Shown {
    const Node* node;
    Rect bounds;  // the part on the screen, in world coordinates
  };

  void record(const Node& root, Size screen);
  void fill(DrawList& list) const;
  // The nodes that drew something, bottom first.
  std::vector<Shown> shownNodes() const;

  // The corners go round the quad.
  void drawQuad(const Material& material, const std::array<Vertex, 4>& corners);
  // `uv` is in fractions of the texture, from its top left.
  void drawRect(const Material& material, const Rect& rect, const Rect& uv, Rgba color);
  void drawTriangles(const Material& material, std::span<const Vertex> vertices);

  void clipToRect(const Rect& rect);
  // `shape` is the upright rectangle around the triangles, in the node's coordinates.
  void clipToShape(std::span<const Vertex> triangles, const Rect& shape);

 private:
  struct Item {
    const Node* node;
    Rect bounds;
    DrawList::Batch batch;
    bool hidesAllBehind = false;
  };

  void visit(const Node& node, const Transform& parent, std::size_t clip);
  void narrowClip(const Rect& bounds);

  Rect m_screen;
  const Node* m_node = nullptr;
  Transform m_transform;
  std::size_t m_clip = 0;

  std::vector<Vertex> m_vertices;
  std::vector<DrawList::Clip> m_clips;
  std::vector<Item> m_items;
};

}  // namespace engine
