#include "base/clock.h"

#include <mutex>

#include "base/message_loop.h"

namespace base {
namespace {

using std::chrono::duration_cast;
using std::chrono::steady_clock;
using std::chrono::system_clock;

struct State {
  std::mutex mutex;
  double speed = 1.0;  // 0 while stepping
  Duration readingAtMark{};
  steady_clock::time_point mark = steady_clock::now();
  system_clock::time_point dateAtZero = system_clock::now();

  Duration reading() const { return readingAtMark + duration_cast<Duration>((steady_clock::now() - mark) * speed); }
};

// Never destroyed: threads may still read the clock while the process exits.
State& state() {
  static auto& state = *new State;
  return state;
}

void setSpeed(double speed) {
  {
    const std::lock_guard lock(state().mutex);
    state().readingAtMark = state().reading();
    state().mark = steady_clock::now();
    state().speed = speed;
  }
  MessageLoop::onClockMoved();
}

}  // namespace

TimePoint Clock::now() {
  const std::lock_guard lock(state().mutex);
  return TimePoint(state().reading());
}

system_clock::time_point Clock::date() {
  const std::lock_guard lock(state().mutex);
  return state().dateAtZero + state().reading();
}

std::int64_t Clock::unixSeconds() { return system_clock::to_time_t(date()); }

std::int64_t Clock::unixMillis() { return duration_cast<std::chrono::milliseconds>(date().time_since_epoch()).count(); }

std::tm Clock::localDate() {
  const std::time_t seconds = unixSeconds();
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

std::tm Clock::utcDate() {
  const std::time_t seconds = unixSeconds();
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

void Clock::setDate(system_clock::time_point date) {
  const std::lock_guard lock(state().mutex);
  state().dateAtZero = date - state().reading();
}

void Clock::runFreely(double speed) { setSpeed(speed); }

void Clock::useSteps() { setSpeed(0); }

void Clock::advance(Duration step) {
  {
    const std::lock_guard lock(state().mutex);
    state().readingAtMark += step;
  }
  MessageLoop::onClockMoved();
}

std::optional<Duration> Clock::realTimeUntil(TimePoint moment) {
  const std::lock_guard lock(state().mutex);
  if (state().speed == 0) return std::nullopt;
  return duration_cast<Duration>((moment.time_since_epoch() - state().reading()) / state().speed);
}

}  // namespace base
