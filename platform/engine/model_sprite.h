#pragma once

#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// An animated body: a skin laid along a spine that has one pose for each frame. The model's origin is the node's
// position. A model file is text:
//
//   lorba-model 1
//   "skin.png" WIDTH FRAMES JOINTS    the skin lies beside the file and runs from tail (left) to head
//   X Y X Y ...                       JOINTS points for each frame, tail first
class ModelSprite : public Node {
 public:
  // A missing or damaged file gives a sprite that is not loaded and draws nothing.
  explicit ModelSprite(const std::string& file);

  bool isLoaded() const { return m_skin != nullptr; }
  // Frames count from 1; between two of them the pose is blended.
  void setFrame(float frame) { m_frame = frame; }
  // Plays that range once on the ModelSprite that runs it, one whole frame after the other.
  static Action playFrames(int first, int last, float framesPerSecond);

  Description describe() const override { return {.kind = "Model", .picture = m_file}; }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  // The triangles of one pose, in the node's coordinates, kept while the frame and the tint that made them stay the
  // same.
  struct Shape {
    float frame = 0;
    Rgba tint;
    std::vector<Vertex> shadow;
    std::vector<Vertex> body;
  };

  const Shape& reshape(const Rgba& tint) const;

  std::string m_file;
  TexturePtr m_skin;
  float m_width = 0;
  std::vector<std::vector<Vec2>> m_poses;
  float m_frame = 1;
  mutable std::optional<Shape> m_shape;
};

}  // namespace engine
