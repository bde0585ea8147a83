#pragma once

// The small animations of which the board's larger ones are made.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/particle_system.h"

namespace SnakeLadder {

// What an animation calls when it is over.
using Done = std::function<void()>;

// Calls it after that time, unless the owner is gone by then.
void after(engine::Node& owner, engine::Seconds time, Done done);

// Swells for `half` and shrinks back for as long.
engine::Action pulse(engine::Seconds half);
engine::Action getBobbleEffect();
engine::Action moveAndScale(engine::Seconds duration, engine::Vec2 position, float scale);
// Unlike a plain fade, this one takes the node's descendants along.
engine::Action fadeAllOut(engine::Seconds duration);

// Gives the node that depth, and each level below it a little more.
void setGlobalZOrderRecursive(engine::Node& node, float z);

// Particles that remove themselves when they have played out.
engine::ParticleSystem& addBurst(engine::Node& parent, const std::string& file, const engine::Placement& placement);

// A string of lights that go on and off together, on the holder's timer of that name.
struct Lights {
  const char* timer;
  const char* on;
  const char* off;
  engine::Seconds period{0.7};
  engine::Vec2 anchor = engine::anchor::kCentre;
  float depth = 0;
};
void addBlinkingLights(engine::Node& holder, const Lights& lights, std::span<const engine::Vec2> points);

// Lets a child of `layer` rise from above `source`, grow, fade and go.
void floatUp(engine::Node& layer, engine::Node& badge, const engine::Node& source);
// The gain or loss, floating up from `source`.
void showMoneyUpdateLabelWithAnimation(engine::Node& layer, const engine::Node& source, std::int64_t amount);

}  // namespace SnakeLadder
