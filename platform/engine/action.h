#pragma once

#include <functional>
#include <memory>

#include "engine/geometry.h"

namespace engine {

class Node;

// Something that a node does over time. An action is a value that only describes it: build it now, copy it, and run it
// later on any number of nodes. "engine/actions.h" has the ready-made ones.
class Action {
 public:
  // One run on one node.
  struct Playback {
    Node& node;
    bool stopped = false;
  };
  // Called each frame with the time since the start; the last call gets exactly the duration.
  using Step = std::function<void(Seconds elapsed)>;
  // Called when the action's turn comes, so it sees the node as it is then.
  using Start = std::function<Step(Playback&)>;

  // Does nothing, in no time.
  Action();
  Action(Seconds duration, Start start, std::function<Action()> reverse = {});

  Seconds duration() const;
  Step start(Playback& playback) const;
  // The way back, for the relative actions and for what is made of them. Any other is its own reverse.
  Action reversed() const;

 private:
  struct Recipe;
  std::shared_ptr<const Recipe> m_recipe;
};

// Whether that much time has passed, allowing for rounding.
constexpr bool hasElapsed(Seconds elapsed, Seconds duration) { return elapsed + Seconds(1e-7) >= duration; }

}  // namespace engine
