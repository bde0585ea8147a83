#pragma once

#include <vector>

#include "engine/action.h"
#include "engine/texture.h"

// The ready-made actions, meant for `using namespace engine::actions;` in a source file, which also brings the
// literals:
//
//   token.run(sequence(moveTo(250ms, foot), fadeOut(0.5s), call([this] { next(); })));
namespace engine::actions {

using namespace std::chrono_literals;

// The base for custom timed actions: `start` sees the node and gives what to do at each progress from 0 to 1.
using Tween = std::function<void(float progress)>;
Action tween(Seconds duration, std::function<Tween(Node&)> start, std::function<Action()> reverse = {});

// Moves add up: several at once, or a setPosition() meanwhile, all count.
Action moveTo(Seconds duration, Vec2 position);
Action moveBy(Seconds duration, Vec2 offset);
Action jumpTo(Seconds duration, Vec2 position, float height, int jumps);
Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps);
Action bezierTo(Seconds duration, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(Seconds duration, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float scaleX, float scaleY);
Action scaleBy(Seconds duration, float factor);
// Takes the shorter way round.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
// All three start from the opacity that the node has.
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);

// For a Sprite: shows the frames in turn, each at its own size.
enum class AfterFrames { kKeepLast, kRestorePicture };
Action animate(std::vector<SpriteFrame> frames, Seconds perFrame, AfterFrames after = AfterFrames::kKeepLast);
// For a ProgressTimer.
Action progressTo(Seconds duration, float percentage);

Action delay(Seconds duration);
Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node&)> function);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
// All at once; lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
  return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

enum class Ease { kIn, kOut, kInOut };
Action eased(Ease ease, Action action);

}  // namespace engine::actions
