#include "ui/countdown.h"

#include <algorithm>

#include "engine/actions.h"

namespace ui {

using namespace engine;
using namespace engine::actions;

void startCountdown(Label& label, int seconds, const std::string& suffix) {
  constexpr std::string_view kTimer = "countdown";
  int left = std::max(seconds, 0);
  label.setString(std::to_string(left) + suffix);
  label.unschedule(kTimer);
  label.schedule(
      kTimer, 1s, [&label, left, suffix]() mutable { label.setString(std::to_string(--left) + suffix); }, left);
}

void runTimerBar(ProgressTimer& bar, Seconds remaining, Seconds length, std::function<void()> onEnd) {
  bar.stopAllActions();
  bar.setPercentage(length > 0s ? static_cast<float>(100 * (remaining / length)) : 0);
  bar.run(sequence(progressTo(remaining, 0), call(std::move(onEnd))));
}

}  // namespace ui
