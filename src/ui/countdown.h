#pragma once

#include <string>

#include "engine/label.h"
#include "engine/progress_timer.h"

namespace ui {

// Makes the label read `seconds` + suffix, and one less each second down to 0, where it stays. A negative start counts
// as 0. Calling it again starts anew.
void startCountdown(engine::Label& label, int seconds, const std::string& suffix = {});

// Sets the bar to the share of a window of `length` that is `remaining`, and empties it in that time. A window of no
// length starts empty. Calling it again starts anew; `onEnd` may be empty.
void runTimerBar(engine::ProgressTimer& bar, engine::Seconds remaining, engine::Seconds length,
                 std::function<void()> onEnd = {});

}  // namespace ui
