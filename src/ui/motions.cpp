/*
 * Composes the engine's basic actions into sequences and endless loops for callers to run on their
 * nodes. The exception is alternate, which runs nothing but sets a timer that swaps the visibility
 * of two nodes.
 */
#include "ui/motions.h"

#include "engine/actions.h"
#include "ui/action_shake.h"

namespace ui {

using namespace engine;
using namespace engine::actions;

Action scaleSteps(std::initializer_list<ScaleStep> steps) {
  std::vector<Action> actions;
  for (const auto& [duration, scale] : steps) actions.push_back(scaleTo(duration, scale));
  return sequence(std::move(actions));
}

Action moveSteps(std::initializer_list<MoveStep> steps) {
  std::vector<Action> actions;
  for (const auto& [duration, offset] : steps) actions.push_back(moveBy(duration, offset));
  return sequence(std::move(actions));
}

// With the default peak the scale goes to 1.4, 1, 1.25 and 1 in 0.6 seconds.
Action popIn(float peak) { return scaleSteps({{0.2s, peak}, {0.1s, 1}, {0.2s, 1.25}, {0.1s, 1}}); }

Action shake() { return forever(ActionShake::create(0.8s, 14, 1)); }

Action wobble(float degrees, Seconds swing) {
  const Action right = rotateBy(swing, degrees);
  const Action left = right.reversed();
  // The turns are relative, so they must add up to nothing or the node would drift with each
  // round. With 3 degrees the angle goes 3, 0, -3, 0 from where it stood.
  return forever(sequence(right, left, left, right));
}

Action spin(float degrees, Seconds period) { return forever(rotateBy(period, degrees)); }

void alternate(Node& owner, std::string_view timer, Node& first, Node& second, Seconds period) {
  first.setVisible(true);
  second.setVisible(false);
  // The timer belongs to the owner and may outlive either node, so it holds them weakly and does
  // nothing once one is gone.
  owner.schedule(timer, period, [first = Weak(first), second = Weak(second)] {
    if (!first || !second) return;
    // The second node takes the first one's visibility before that is flipped; in the other order
    // both would show or hide together.
    second->setVisible(first->isVisible());
    first->setVisible(!first->isVisible());
  });
}

}  // namespace ui
