#pragma once

#include "engine/sprite.h"
#include "game/effects.h"

namespace SnakeLadder {

// Confirms a bet: bounces in along the top edge of its parent, stays a while and goes.
class BetBanner : public engine::NinePatch {
 public:
  // The plate's size is given in fractions of the content's.
  static BetBanner& addTo(engine::Node& parent, std::unique_ptr<engine::Node> content, engine::Vec2 plateSize, int z);
  BetBanner();

  // Does nothing while it is showing.
  void play(Done onGone);
};

}  // namespace SnakeLadder
