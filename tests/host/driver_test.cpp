#include <atomic>
#include <thread>

#include "base/clock.h"
#include "tests/support/stage_test.h"

namespace {

using namespace std::chrono_literals;

class DriverTest : public support::StageTest {
 protected:
  static engine::Seconds gameTimeSince(base::TimePoint start) { return base::Clock::now() - start; }
};

// The stepped clock runs through a second of game time in a few milliseconds, far less than a thread of its own may
// need on a busy machine.
TEST_F(DriverTest, AWaitGivesAnotherThreadRealTimeWithTheClockHeld) {
  std::atomic<bool> done = false;
  std::jthread worker([&] {
    std::this_thread::sleep_for(300ms);
    done = true;
  });
  const base::TimePoint start = base::Clock::now();
  until([&] { return done.load(); }, "the worker", 1s);
  EXPECT_LE(gameTimeSince(start), 1s + engine::director().frameInterval());
}

TEST_F(DriverTest, WhatTheGameMustDoInTimeIsJudgedByTheGamesTime) {
  setRealPatience(300ms);
  bool fired = false;
  stage().scheduleOnce("fire", 0.8s, [&] { fired = true; });
  const base::TimePoint start = base::Clock::now();
  EXPECT_THROW(until([&] { return fired; }, "the timer", 0.5s), host::DriverFailure);
  EXPECT_LE(gameTimeSince(start), 0.5s + engine::director().frameInterval());
  until([&] { return fired; }, "the timer", 0.5s);
}

}  // namespace
