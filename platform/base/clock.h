#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace base {

using Duration = std::chrono::nanoseconds;

// The one clock of the process: frames, timers, time-outs, the date and an embedded server all read it. It follows real
// time until it is told to move in steps, and it never goes back. Usable from any thread.
class Clock {
 public:
  using duration = Duration;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<Clock>;
  static constexpr bool is_steady = true;

  static time_point now();

  // The date and time of day, which move with now().
  static std::chrono::system_clock::time_point date();
  static std::int64_t unixSeconds();
  static std::int64_t unixMillis();
  static std::tm localDate();
  static std::tm utcDate();
  static void setDate(std::chrono::system_clock::time_point date);

  // Follows real time, `speed` times as fast.
  static void runFreely(double speed = 1.0);
  // Stands still from now on, except for advance().
  static void useSteps();
  // Moves the clock and wakes the message loops whose messages fall due; see base::settle().
  static void advance(Duration step);

  // How long a thread may sleep before `moment`; nothing while the clock moves in steps.
  static std::optional<Duration> realTimeUntil(time_point moment);
};

using TimePoint = Clock::time_point;

}  // namespace base
