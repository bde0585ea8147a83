/*
 * Slides a plate with a picture in from the right, holds it at the middle of its parent's top edge
 * and then hides it again. Visibility doubles as the busy flag.
 */
#include "game/endless/bet_banner.h"

#include "engine/actions.h"
#include "game/look.h"
#include "ui/motions.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

// Where it waits, beside its parent's top edge.
constexpr Vec2 kAside{800, 0};

}  // namespace

BetBanner& BetBanner::addTo(Node& parent, std::unique_ptr<Node> content, Vec2 plateSize, int z) {
  BetBanner& banner = parent.add(std::make_unique<BetBanner>(), {.at = parent.point(0.5, 1) + kAside, .z = z});
  banner.setSize({content->width() * plateSize.x, content->height() * plateSize.y});
  banner.add(std::move(content), {.at = banner.centre()});
  return banner;
}

BetBanner::BetBanner() : NinePatch(picture::kPlate) { apply({.anchor = anchor::kTop, .visible = false}); }

void BetBanner::play(Done onGone) {
  // A call made while the banner shows is dropped along with its onGone.
  if (isVisible()) return;
  const Vec2 aside = parent()->point(0.5, 1) + kAside;
  apply({.at = aside, .visible = true});
  // The sideways steps add up to -800, which cancels kAside. They take 0.74 s, so the plate rests
  // for about 1.26 s before it is hidden.
  run(ui::moveSteps(
      {{0.3s, -kAside}, {0.1s, {-50, 0}}, {0.08s, {70, 0}}, {0.09s, {-20, 0}}, {0.085s, {15, 0}}, {0.085s, {-15, 0}}}));
  run(sequence(delay(2s), hide(), place(aside), call(std::move(onGone))));
}

}  // namespace SnakeLadder
