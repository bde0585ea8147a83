#pragma once

#include <array>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// Emits particles from its position, as a property list describes. Particles stay where they are when the node moves
// on. A missing or damaged file gives a system that is finished from the start.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(const std::string& file);

  // Emits no more; the living particles play out.
  void stop() { m_emitting = false; }
  bool isFinished() const { return !m_emitting && m_particles.empty(); }
  void setRemoveWhenFinished(bool remove) { m_removesItself = remove; }

  Description describe() const override { return {.kind = "Particles", .picture = m_file}; }

 protected:
  void draw(Canvas& canvas) const override;
  bool isMoving() const override { return !isFinished() || m_removesItself; }
  void advance(Seconds time) override;

 private:
  struct Spread {
    float mean = 0;
    float variance = 0;
    float pick() const;
  };
  // Red, green, blue, alpha, size and rotation.
  static constexpr std::size_t kTraits = 6;

  struct Particle {
    Vec2 birthplace;  // in the world
    Vec2 offset;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    std::array<float, kTraits> from{};
    std::array<float, kTraits> to{};
  };

  void emit();

  std::string m_file;
  TexturePtr m_texture;
  bool m_additive = false;
  std::size_t m_capacity = 0;
  float m_duration = 0;  // negative: without end
  Vec2 m_gravity;
  Spread m_life, m_angle, m_speed, m_x, m_y;
  std::array<Spread, kTraits> m_from, m_to;

  std::vector<Particle> m_particles;
  float m_elapsed = 0;
  float m_owed = 0;
  bool m_emitting = false;
  bool m_removesItself = false;
};

}  // namespace engine
