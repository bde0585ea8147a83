/*
 * Keeps duration, start function and optional reverse in one constant recipe that copies of an
 * action share, so copying is cheap and each start() makes a separate run.
 */
#include "engine/action.h"

namespace engine {

struct Action::Recipe {
  Seconds duration;
  Start start;
  std::function<Action()> reverse;
};

Action::Action() : Action(Seconds::zero(), [](Playback&) { return [](Seconds) {}; }) {}

// A negative duration, or one that is no number, counts as none.
Action::Action(Seconds duration, Start start, std::function<Action()> reverse)
    : m_recipe(std::make_shared<Recipe>(
          Recipe{duration.count() > 0 ? duration : Seconds::zero(), std::move(start), std::move(reverse)})) {}

Seconds Action::duration() const { return m_recipe->duration; }

Action::Step Action::start(Playback& playback) const { return m_recipe->start(playback); }

// Built only when asked for; without one, the result shares this recipe.
Action Action::reversed() const { return m_recipe->reverse ? m_recipe->reverse() : *this; }

}  // namespace engine
