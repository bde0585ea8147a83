#pragma once

#include "engine/node.h"

namespace engine {

// A node of the screen's size that is placed by its lower-left corner, and scales and turns about its centre.
class Layer : public Node {
 public:
  Layer();
};

// The root of what is on the screen.
class Scene final : public Layer {
 public:
  // A scene with this as its content layer.
  static std::unique_ptr<Scene> with(std::unique_ptr<Node> content);

  // The content layer, if it is a T.
  template <class T = Node>
  T* content() const {
    return dynamic_cast<T*>(m_content.get());
  }

 private:
  Weak<Node> m_content;
};

// A layer filled with its colour, or with a blend from that colour to another.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color, int opacity = kOpaque);

  void setGradient(Color end, Vec2 direction = {0, -1});

  Description describe() const override { return {"ColorLayer"}; }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  std::optional<Color> m_end;
  Vec2 m_direction;
};

}  // namespace engine
