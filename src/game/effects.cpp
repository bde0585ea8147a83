/*
 * Supplies small timed effects built from engine actions: scale steps, a fade over a whole
 * subtree, bursts, blinking lights and badges that float up. The functions returning an Action
 * leave it to the caller to run it, while the others start their effect on the node they are given
 * or create. Bursts and floating badges remove themselves, so references to them must not be kept.
 */
#include "game/effects.h"

#include "engine/actions.h"
#include "game/table_access.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

struct Fading {
  // Weak because a descendant, such as a finished burst, may disappear while the fade is still
  // running.
  Weak<Node> node;
  int opacity;
};

void collect(Node& node, std::vector<Fading>& all) {
  all.push_back({node, node.opacity()});
  for (Node* const child : node.children()) collect(*child, all);
}

}  // namespace

void after(Node& owner, Seconds time, Done done) { owner.run(sequence(delay(time), call(std::move(done)))); }

Action pulse(Seconds half) { return ui::scaleSteps({{half, 1.2}, {half, 1}}); }

// Two swings, the second smaller, taking 0.4 s in all.
Action getBobbleEffect() { return ui::scaleSteps({{0.1s, 1.4}, {0.05s, 1}, {0.15s, 1.25}, {0.1s, 1}}); }

Action moveAndScale(Seconds duration, Vec2 position, float scale) {
  return spawn(moveTo(duration, position), scaleTo(duration, scale));
}

Action fadeAllOut(Seconds duration) {
  return tween(duration, [](Node& root) {
    std::vector<Fading> all;
    collect(root, all);
    // Scales each node's own starting opacity, so a half-transparent child keeps its proportion:
    // 200 at progress 0.25 becomes 150. Nodes added after the list was gathered are not faded.
    return [all = std::move(all)](float progress) {
      for (const auto& [node, opacity] : all) {
        if (node) node->setOpacity(static_cast<int>(opacity * (1 - progress)));
      }
    };
  });
}

void setGlobalZOrderRecursive(Node& node, float z) {
  // With z = 5 the children get 5.1 and the grandchildren 5.2; siblings share a depth. Ten levels
  // add up to a whole unit.
  constexpr float kPerLevel = 0.1f;
  node.setGlobalZ(z);
  for (Node* const child : node.children()) setGlobalZOrderRecursive(*child, z + kPerLevel);
}

ParticleSystem& addBurst(Node& parent, const std::string& file, const Placement& placement) {
  ParticleSystem& burst = parent.add(std::make_unique<ParticleSystem>(file), placement);
  burst.setRemoveWhenFinished(true);
  return burst;
}

void addBlinkingLights(Node& holder, const Lights& lights, std::span<const Vec2> points) {
  const auto addString = [&](const char* file) -> Node& {
    Node& string = ui::addNode(holder);
    for (const Vec2 point : points) {
      ui::addSprite(string, file, {.at = point, .anchor = lights.anchor, .globalZ = lights.depth});
    }
    return string;
  };
  // Both strings stand on the same points, so switching between them looks like one string going
  // on and off.
  Node& lit = addString(lights.on);
  ui::alternate(holder, lights.timer, lit, addString(lights.off), lights.period);
}

void floatUp(Node& layer, Node& badge, const Node& source) {
  // Where the source stands on the screen: a profile's or the pot's own position is in its strip's coordinates.
  badge.apply({.at = layer.toLocal(source.worldPosition()) + Vec2{0, 30}, .scale = 0.5});
  // Rises 200 in the first second and 30 more in the last 0.33 s, growing from 0.5 to 1 and then
  // 1.5.
  badge.run(sequence(spawn(moveBy(1s, {0, 200}), scaleTo(1s, 1)),
                     spawn(fadeAllOut(0.33s), moveBy(0.33s, {0, 30}), scaleTo(0.33s, 1.5)), removeSelf()));
}

void showMoneyUpdateLabelWithAnimation(Node& layer, const Node& source, std::int64_t amount) {
  const bool isGain = amount >= 0;
  Sprite& plate = ui::addSprite(layer, isGain ? "ingame_assests/addMoneyBg.png" : "ingame_assests/subtractMoneyBg.png",
                                {.anchor = anchor::kTop});
  // Zero counts as a gain and gets the plus. A loss gets no sign here; the amount goes to
  // shortChips still negative.
  ui::addLabel(plate, (isGain ? "+" : "") + shortChips(amount), {.size = 40}, {.at = plate.centre() - Vec2{5, 5}});
  floatUp(layer, plate, source);
}

}  // namespace SnakeLadder
