#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// Shows a share of a picture, at first none of it. Centred on its position.
class ProgressTimer : public Node {
 public:
  enum class Type {
    kBar,     // grows sideways from its fixed point, at first the left edge
    kRadial,  // grows clockwise from twelve o'clock
  };

  ProgressTimer(const std::string& file, Type type);

  float percentage() const { return m_percentage; }
  // Clamps to 0..100; NaN is 0.
  void setPercentage(float percentage);
  // For a bar: 0 is the left edge, 1 the right.
  void setFixedPoint(float x) { m_fixedPoint = x; }

  Description describe() const override {
    return {.kind = "ProgressTimer", .picture = m_texture ? m_texture->name() : ""};
  }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  TexturePtr m_texture;
  Type m_type;
  float m_percentage = 0;
  float m_fixedPoint = 0;
};

}  // namespace engine
