/*
 * Simulates and draws a particle effect whose settings come from a property list. The constructor
 * turns the settings into means with variances, and emit() draws the values of each new particle
 * from them. In each advance() the emitter first adds what is due, then all particles move and
 * age, and the expired ones go. draw() only reads the result, blending each trait by age and
 * sending the quads in one batch.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <filesystem>

#include "base/numbers.h"
#include "engine/canvas.h"
#include "engine/property_list.h"
#include "engine/random.h"

namespace engine {
namespace {

// Indexes the rows of kTraitKeys as well as m_from and m_to, so the order here and in the table
// must agree.
enum Trait { kRed, kGreen, kBlue, kAlpha, kSize, kRotation };

constexpr float kMostParticles = 2000;
constexpr float kBlendOne = 1;

struct TraitKeys {
  const char *from, *fromVariance, *to, *toVariance;
};

constexpr TraitKeys kTraitKeys[] = {
    {"startColorRed", "startColorVarianceRed", "finishColorRed", "finishColorVarianceRed"},
    {"startColorGreen", "startColorVarianceGreen", "finishColorGreen", "finishColorVarianceGreen"},
    {"startColorBlue", "startColorVarianceBlue", "finishColorBlue", "finishColorVarianceBlue"},
    {"startColorAlpha", "startColorVarianceAlpha", "finishColorAlpha", "finishColorVarianceAlpha"},
    {"startParticleSize", "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance"},
    {"rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance"},
};

// Clamped before the cast, because converting a float outside the byte's range is undefined. The
// fraction is cut off: 0.5 gives 127.
std::uint8_t toByte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255); }

}  // namespace

// A mean of 2 with a variance of 0.5 gives values from 1.5 to 2.5.
float ParticleSystem::Spread::pick() const { return mean + variance * randomBetween(-1, 1); }

ParticleSystem::ParticleSystem(const std::string& file) : m_file(file) {
  const auto list = PropertyList::load(file);
  if (!list) return;
  const auto number = [&](const char* key) { return static_cast<float>(base::toDouble((*list)[key].text())); };

  m_texture = Texture::load(std::filesystem::path(file).parent_path() / (*list)["textureFileName"].text());
  m_additive = number("blendFuncDestination") == kBlendOne;
  m_capacity = static_cast<std::size_t>(std::clamp(number("maxParticles"), 0.f, kMostParticles));
  m_duration = number("duration");
  m_gravity = {number("gravityx"), number("gravityy")};
  m_life = {number("particleLifespan"), number("particleLifespanVariance")};
  m_angle = {number("angle"), number("angleVariance")};
  m_speed = {number("speed"), number("speedVariance")};
  m_x = {0, number("sourcePositionVariancex")};
  m_y = {0, number("sourcePositionVariancey")};
  for (std::size_t trait = 0; trait < kTraits; ++trait) {
    const TraitKeys& keys = kTraitKeys[trait];
    m_from[trait] = {number(keys.from), number(keys.fromVariance)};
    m_to[trait] = {number(keys.to), number(keys.toVariance)};
  }
  // advance() divides by the mean life, so without a positive one nothing may be emitted.
  m_emitting = m_texture && m_life.mean > 0;
}

void ParticleSystem::emit() {
  const double angle = radians(m_angle.pick());
  // The birthplace is kept in world coordinates and the offset in the node's own, so particles
  // already born stay behind when the node moves.
  Particle particle{.birthplace = toWorld({}),
                    .offset = {m_x.pick(), m_y.pick()},
                    .velocity = Vec2{std::cos(angle), std::sin(angle)} * m_speed.pick(),
                    .life = m_life.pick()};
  std::ranges::transform(m_from, particle.from.begin(), &Spread::pick);
  std::ranges::transform(m_to, particle.to.begin(), &Spread::pick);
  m_particles.push_back(particle);
}

void ParticleSystem::advance(Seconds time) {
  const auto seconds = static_cast<float>(time.count());
  // The rate fills the capacity within one mean life: 100 particles of 2 s come at 50 a second. A
  // duration of 0.5 s raises that to 200 a second. The fraction left in m_owed waits for the next
  // frame.
  if (m_emitting) {
    // A burst that is shorter than a particle's life still brings them all.
    m_owed += seconds * m_capacity / (m_duration > 0 ? std::min(m_duration, m_life.mean) : m_life.mean);
    for (; m_owed >= 1 && m_particles.size() < m_capacity; --m_owed) emit();
    // While the system is full the debt would pile up, and then burst out as soon as places came
    // free.
    m_owed = std::min(m_owed, 1.f);
    m_elapsed += seconds;
    // A negative duration emits without end.
    if (m_duration >= 0 && m_elapsed > m_duration) stop();
  }
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity += m_gravity * seconds;
    particle.offset += particle.velocity * seconds;
  }
  // This also drops a particle whose variance gave it a life of zero or less, before draw() can
  // divide by that life.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // The node outlives this call, because discard() keeps it until destroyDiscarded().
  if (m_removesItself && isFinished()) removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas) const {
  const Transform fromWorld = toWorldTransform().inverse();
  std::vector<Vertex> vertices;
  vertices.reserve(m_particles.size() * 6);
  for (const Particle& particle : m_particles) {
    const auto now = [&](Trait trait) {
      return std::lerp(particle.from[trait], particle.to[trait], particle.age / particle.life);
    };
    // The alpha is multiplied before it is divided: 200 at opacity 128 gives 25600 / 255, cut to
    // 100.
    const Rgba tint({toByte(now(kRed)), toByte(now(kGreen)), toByte(now(kBlue))},
                    toByte(now(kAlpha)) * opacity() / kOpaque);
    const Vec2 middle = fromWorld(particle.birthplace) + particle.offset;
    const double turn = radians(now(kRotation));
    // The variance can push the size below zero, which would mirror the quad; it shrinks to a
    // point instead.
    const Vec2 right = Vec2{std::cos(turn), -std::sin(turn)} * std::max(now(kSize), 0.f);
    const Vec2 down{right.y, -right.x};
    // Two triangles around the middle. Unturned at size 10, right is (10, 0) and down is (0, -10),
    // so the corner with uv (0, 0) lies at (-5, 5) from it.
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      vertices.push_back({middle + right * (uv.x - 0.5) + down * (uv.y - 0.5), uv, tint});
    }
  }
  canvas.drawTriangles({m_texture, m_additive}, vertices);
}

}  // namespace engine
