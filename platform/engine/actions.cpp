/*
 * Builds actions out of closures: a start function reads the node when the action's turn comes and
 * returns a step, which is then called with the elapsed time. Timed actions go through tween(),
 * which turns time into progress, and those that move the node also through follow(), which lets
 * moves add up. sequence(), repeat() and forever() share inTurn(), which starts a part only when
 * the one before is over, while spawn() steps its parts side by side. Steps may hold references to
 * the playback and its node, so both must outlive them.
 */
#include "engine/actions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace engine::actions {
namespace {

constexpr Seconds kEndless{std::numeric_limits<double>::infinity()};

// Leads the node along a path of offsets from where it started, on top of whatever else moves it.
Tween follow(Node& node, std::function<Vec2(float)> path) {
  return [&node, path = std::move(path), start = node.position(), last = node.position()](float progress) mutable {
    // Takes in what others did to the node since the last step. If this path put it at 3 and it is
    // now at 5, `start` shifts by 2 and the path goes on from there.
    start += node.position() - last;
    last = start + path(progress);
    node.setPosition(last);
  };
}

Tween slide(Node& node, Vec2 offset) {
  return follow(node, [offset](float t) { return offset * t; });
}

Tween hop(Node& node, Vec2 offset, float height, int jumps) {
  return follow(node, [=](float t) {
    // The fraction of the current jump that is done; 4 * phase * (1 - phase) is a parabola that
    // peaks at 1 halfway. With two jumps, progress 0.25 gives phase 0.5 and the full height;
    // progress 1 gives phase 0, so the node lands exactly on `offset`.
    const float phase = std::fmod(t * jumps, 1.f);
    return offset * t + Vec2{0, height * 4 * phase * (1 - phase)};
  });
}

Tween curve(Node& node, Vec2 control1, Vec2 control2, Vec2 end) {
  return follow(node, [=](float t) { return cubicBezier({}, control1, control2, end, t); });
}

Tween resize(Node& node, float x, float y) {
  return [&node, x, y, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
    node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
  };
}

Tween turn(Node& node, float degrees) {
  // Whole turns are dropped from the starting angle, so that it stays small however often the node
  // is turned: 725 starts again from 5.
  return [&node, degrees, from = std::fmod(node.rotation(), 360.f)](float t) { node.setRotation(from + degrees * t); };
}

// Plays `count` actions one after the other; time left over by one goes to the next.
template <class ActionAt>
Action::Step inTurn(Action::Playback& playback, std::size_t count, ActionAt actionAt) {
  // `began` is when the current action's turn came, and an empty `step` means that it has not
  // started. With actions of 1 s and 2 s, a call at 1.5 s finishes the first with exactly 1 s,
  // starts the second and gives it 0.5 s.
  return [&playback, count, actionAt, index = std::size_t{0}, began = Seconds::zero(),
          step = Action::Step()](Seconds elapsed) mutable {
    // Checked before each action, so that one which stops the playback keeps the rest from
    // starting. Once all are done, further calls do nothing.
    while (index < count && !playback.stopped) {
      const Action& action = actionAt(index);
      if (!step) step = action.start(playback);
      // hasElapsed() may end an action a trace early, which puts `began` just past `elapsed`; the
      // maximum keeps a negative time from the next one.
      if (!hasElapsed(elapsed - began, action.duration())) return step(std::max(elapsed - began, Seconds::zero()));
      // Empties `step`, so that the next round starts its own action instead of stepping this one
      // again.
      std::exchange(step, {})(action.duration());
      began += action.duration();
      ++index;
    }
  };
}

Action::Start repeating(Action action, std::size_t times) {
  return [action, times](Action::Playback& playback) {
    return inTurn(playback, times, [action](std::size_t) -> const Action& { return action; });
  };
}

}  // namespace

Action tween(Seconds duration, std::function<Tween(Node&)> start, std::function<Action()> reverse) {
  const auto begin = [duration, start = std::move(start)](Action::Playback& playback) {
    return [duration, apply = start(playback.node)](Seconds elapsed) {
      // Without a duration there is nothing to divide by: the tween goes straight to its end.
      apply(duration.count() > 0 ? static_cast<float>(elapsed / duration) : 1.f);
    };
  };
  return {duration, begin, std::move(reverse)};
}

Action moveTo(Seconds duration, Vec2 position) {
  // The offset is worked out when the move starts, not when it is built, so a repeated or delayed
  // move still heads for `position`.
  return tween(duration, [=](Node& node) { return slide(node, position - node.position()); });
}

Action moveBy(Seconds duration, Vec2 offset) {
  return tween(
      duration, [=](Node& node) { return slide(node, offset); }, [=] { return moveBy(duration, -offset); });
}

Action jumpTo(Seconds duration, Vec2 position, float height, int jumps) {
  return tween(duration, [=](Node& node) { return hop(node, position - node.position(), height, jumps); });
}

Action jumpBy(Seconds duration, Vec2 offset, float height, int jumps) {
  return tween(
      duration, [=](Node& node) { return hop(node, offset, height, jumps); },
      [=] { return jumpBy(duration, -offset, height, jumps); });
}

Action bezierTo(Seconds duration, Vec2 control1, Vec2 control2, Vec2 end) {
  return tween(duration, [=](Node& node) {
    // The points are given in the parent's coordinates, but the path in curve() begins at zero, so
    // each is made relative to the node.
    const Vec2 start = node.position();
    return curve(node, control1 - start, control2 - start, end - start);
  });
}

Action bezierBy(Seconds duration, Vec2 control1, Vec2 control2, Vec2 end) {
  // The way back begins at `end`, so the control points swap places and are measured from there.
  // Controls (0, 10) and (10, 10) with end (10, 0) become (0, 10) and (-10, 10) with end (-10, 0).
  return tween(
      duration, [=](Node& node) { return curve(node, control1, control2, end); },
      [=] { return bezierBy(duration, control2 - end, control1 - end, -end); });
}

Action scaleTo(Seconds duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(Seconds duration, float scaleX, float scaleY) {
  return tween(duration, [=](Node& node) { return resize(node, scaleX, scaleY); });
}

Action scaleBy(Seconds duration, float factor) {
  return tween(
      duration, [=](Node& node) { return resize(node, node.scaleX() * factor, node.scaleY() * factor); },
      [=] { return scaleBy(duration, 1 / factor); });
}

Action rotateTo(Seconds duration, float degrees) {
  // The remainder lies between -180 and 180: from 350 to 10 it is 20, not -340, and the node ends
  // at 370, which looks the same as 10.
  return tween(duration, [=](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.f)); });
}

Action rotateBy(Seconds duration, float degrees) {
  return tween(
      duration, [=](Node& node) { return turn(node, degrees); }, [=] { return rotateBy(duration, -degrees); });
}

Action fadeTo(Seconds duration, int opacity) {
  return tween(duration, [=](Node& node) {
    return
        [&node, opacity, from = node.opacity()](float t) { node.setOpacity(from + std::lround((opacity - from) * t)); };
  });
}

Action fadeIn(Seconds duration) { return fadeTo(duration, kOpaque); }

Action fadeOut(Seconds duration) { return fadeTo(duration, 0); }

Action animate(std::vector<SpriteFrame> frames, Seconds perFrame, AfterFrames after) {
  // With no frames, the last index below would wrap round to a huge number.
  if (frames.empty()) return {};
  const Seconds duration = perFrame * frames.size();
  return tween(duration, [after, frames = std::move(frames)](Node& node) {
    // Throws std::bad_cast when the action starts on a node that is not a Sprite.
    auto& sprite = dynamic_cast<Sprite&>(node);
    return [&sprite, after, frames, before = sprite.frame(), size = sprite.size()](float t) {
      // With four frames, progress 0.5 picks index 2; progress 1 would give 4, one past the end,
      // and is held at 3.
      sprite.setFrame(frames[std::min(static_cast<std::size_t>(t * frames.size()), frames.size() - 1)]);
      if (t < 1 || after == AfterFrames::kKeepLast) return;
      sprite.setFrame(before);
      sprite.setSize(size);
    };
  });
}

Action progressTo(Seconds duration, float percentage) {
  return tween(duration, [=](Node& node) {
    auto& timer = dynamic_cast<ProgressTimer&>(node);
    return [&timer, percentage, from = timer.percentage()](float t) {
      timer.setPercentage(std::lerp(from, percentage, t));
    };
  });
}

Action delay(Seconds duration) {
  return {duration, [](Action::Playback&) { return [](Seconds) {}; }};
}

Action call(std::function<void()> function) {
  // Calling an empty function would throw, so the action becomes one that does nothing.
  if (!function) return {};
  return callWithNode([function = std::move(function)](Node&) { function(); });
}

Action callWithNode(std::function<void(Node&)> function) {
  // Shared, so that what a mutable closure remembers lasts from one repetition to the next.
  auto shared = std::make_shared<std::function<void(Node&)>>(std::move(function));
  // With no duration, inTurn() steps this exactly once and goes on to the next action in the same
  // call.
  return {0s,
          [shared](Action::Playback& playback) { return [shared, &playback](Seconds) { (*shared)(playback.node); }; }};
}

Action place(Vec2 position) {
  return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action show() {
  return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return callWithNode(&Node::removeFromParent); }

Action sequence(std::vector<Action> actions) {
  Seconds total{};
  for (const Action& action : actions) total += action.duration();
  // Shared by the start and reverse functions and by each running step, so the references that
  // inTurn() gets stay valid even if the action itself is gone.
  const auto list = std::make_shared<const std::vector<Action>>(std::move(actions));
  const auto start = [list](Action::Playback& playback) {
    return inTurn(playback, list->size(), [list](std::size_t index) -> const Action& { return (*list)[index]; });
  };
  const auto reverse = [list] {
    std::vector<Action> back;
    back.reserve(list->size());
    for (auto action = list->rbegin(); action != list->rend(); ++action) back.push_back(action->reversed());
    return sequence(std::move(back));
  };
  return {total, start, reverse};
}

Action spawn(std::vector<Action> actions) {
  Seconds longest{};
  for (Action& action : actions) {
    longest = std::max(longest, action.duration());
    // Without this, a call() beside a move of 1 s would run at every frame, and a shorter tween
    // would go past progress 1.
    action = sequence(action);  // which ignores the steps that come after its end
  }
  const auto start = [actions](Action::Playback& playback) {
    std::vector<Action::Step> steps;
    steps.reserve(actions.size());
    // As each part is a sequence, its own start waits for the first step, so a later part sees
    // what earlier ones have just done to the node.
    for (const Action& action : actions) steps.push_back(action.start(playback));
    return [steps = std::move(steps)](Seconds elapsed) {
      for (const auto& step : steps) step(elapsed);
    };
  };
  const auto reverse = [actions, longest] {
    std::vector<Action> back;
    // Shorter parts wait first, to mirror the way there: beside a part of 3 s, one of 1 s that ran
    // from 0 to 1 runs back from 2 to 3.
    back.reserve(actions.size());
    for (const Action& action : actions)
      back.push_back(sequence(delay(longest - action.duration()), action.reversed()));
    return spawn(std::move(back));
  };
  return {longest, start, reverse};
}

Action repeat(const Action& action, int times) {
  if (times <= 0) return {};
  return {action.duration() * times, repeating(action, times), [=] { return repeat(action.reversed(), times); }};
}

Action forever(Action action) {
  // What takes no time would be repeated without end inside one frame.
  if (action.duration() == 0s) action = sequence(action, delay(1s / 60.0));
  // The infinite duration never elapses, so nothing placed after this in a sequence gets its turn.
  return {kEndless, repeating(action, SIZE_MAX)};
}

Action eased(Ease ease, Action action) {
  // Neither can be eased: the progress would be a division by zero or by infinity.
  if (action.duration() == 0s || action.duration() == kEndless) return action;
  return {action.duration(), [=](Action::Playback& playback) {
            return [ease, duration = action.duration(), step = action.start(playback)](Seconds elapsed) {
              const double t = elapsed / duration;
              // Only the time is bent. Halfway through 2 s, the inner step gets 0.5 s with kIn,
              // 1.5 s with kOut and 1 s with kInOut. All three curves give 1 at 1, so the last
              // step still gets the full duration.
              step(duration * (ease == Ease::kIn ? t * t : ease == Ease::kOut ? t * (2 - t) : t * t * (3 - 2 * t)));
            };
          }};
}

}  // namespace engine::actions
