#include "ui/action_shake.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/random.h"

using namespace engine;

namespace {

// Every shake adds its progress to this one value, which makes them all tremble in short, uneven bursts.
float elapsedShakeTime = 0;

float lattice(std::int32_t x, std::int32_t y) {
  auto n = static_cast<std::uint32_t>(x) + 57u * static_cast<std::uint32_t>(y);
  n ^= n << 13;
  const std::uint32_t bits = (n * (n * n * 60493u + 19990303u) + 1376312589u) & 0x7FFFFFFFu;
  return static_cast<float>(1 - bits * 0x1p-30);
}

float blend(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Action ActionShake::create(Seconds duration, float speed, float magnitude) {
  const auto length = static_cast<float>(duration.count());
  // Taken once and kept through all repetitions, or the lopsided offsets would walk the node away.
  const auto home = std::make_shared<Vec2>();
  return actions::tween(duration, [=](Node& node) {
    return [=, &node](float progress) {
      const auto jitter = static_cast<float>(randomBits() * 0x1p-32 * 2000 - 1000);
      const Vec2 before = node.position();
      if (*home == Vec2()) *home = before;
      elapsedShakeTime += progress;
      const float phase = length > 0 ? elapsedShakeTime / length : 1;
      const float along = jitter + speed * phase;
      const float envelope = 1 - std::clamp(2 * phase - 1, 0.f, 1.f);
      node.setPosition(*home + Vec2{2 * noise(along, 0) - 1, 2 * noise(0, along) - 1} * (magnitude * envelope));
      if (elapsedShakeTime < length) return;
      elapsedShakeTime = 0;
      node.setPosition(before);
    };
  });
}

double ActionShake::noise(double x, double y) {
  const auto ix = static_cast<std::int32_t>(x);
  const auto iy = static_cast<std::int32_t>(y);
  const auto row = [&](std::int32_t j) {
    return blend(lattice(ix, j), lattice(ix + 1, j), static_cast<float>(x - ix));
  };
  return blend(row(iy), row(iy + 1), static_cast<float>(y - iy));
}
