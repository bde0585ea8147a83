#pragma once

#include <chrono>
#include <functional>

#include "base/clock.h"

// Time for tests that have no screen. The test's own thread plays the game thread.
namespace support {

// Lets the message loops and the game thread's queue finish what they have, without moving the clock.
void settle();

// How long a driver in a test waits in real time, with the clock held, for what other threads do, once the game time
// of a wait is up; eventually() waits longer.
inline constexpr std::chrono::seconds kRealPatience{10};

// Moves the clock in small steps, settling after each.
void passTime(base::Duration time, base::Duration step = std::chrono::milliseconds(100));

// Settles until the condition holds, without moving the clock: for what depends on the world outside the message loops,
// such as a download. False after half a minute of real time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace support
