#pragma once

#include <memory>
#include <span>

#include "engine/canvas.h"
#include "engine/node.h"

namespace engine {

// Lines and filled shapes.
class DrawNode : public Node {
 public:
  void drawLine(Vec2 from, Vec2 to, float width, Color color, int opacity = kOpaque);
  // The shape must be convex.
  void drawPolygon(std::span<const Vec2> corners, Color color, int opacity = kOpaque);
  void clear() {
    m_triangles.clear();
    m_shape = {};
  }

  const std::vector<Vertex>& triangles() const { return m_triangles; }
  // The upright rectangle around all that it draws, in its own coordinates.
  Rect shapeBounds() const { return m_shape.rect(); }
  Description describe() const override { return {"DrawNode"}; }

 protected:
  void draw(Canvas& canvas) const override { canvas.drawTriangles({}, m_triangles); }

 private:
  std::vector<Vertex> m_triangles;
  Bounds m_shape;
};

// Shows its children only inside the stencil's shape, whatever its colour. The stencil is in this node's coordinates.
class ClippingNode : public Node {
 public:
  explicit ClippingNode(std::unique_ptr<DrawNode> stencil) : m_stencil(std::move(stencil)) {}
  // One stencil may serve many clipping nodes, since nothing changes it once it is shared.
  explicit ClippingNode(std::shared_ptr<const DrawNode> stencil) : m_stencil(std::move(stencil)) {}

 protected:
  void clip(Canvas& canvas) const override { canvas.clipToShape(m_stencil->triangles(), m_stencil->shapeBounds()); }

 private:
  std::shared_ptr<const DrawNode> m_stencil;
};

}  // namespace engine
