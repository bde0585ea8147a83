/*
 * Checks the order, delays, removal and stopping of messages on base::MessageLoop, mostly by
 * letting them append to a shared trace and comparing the text. Time moves only when a test passes
 * it, except where the clock is set free.
 */
#include "base/message_loop.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>

#include "tests/support/caught_exceptions.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;

class MessageLoopTest : public testing::Test {
 protected:
  base::MessageLoop::Message note(const char* text) {
    return [this, text] { trace += text; };
  }

  // Declared before the loop, so it is destroyed after it: messages and the exception handler
  // write here.
  std::string trace;
  base::MessageLoop loop{{.name = "test", .onException = [this](std::string_view what) { trace += what; }}};
};

TEST_F(MessageLoopTest, KeepsOrderAndGoesOnAfterAnException) {
  support::expectCaughtExceptions();
  // The block runs on the loop, so what it posts waits until it returns. By then "a" has gone to
  // the front, and "d" queues behind the rest.
  loop.send([&] {
    loop.post(note("b"));
    loop.post([] { throw std::runtime_error("!"); });
    loop.post(note("c"));
    loop.postFront(note("a"));
  });
  loop.send(note("d"));
  EXPECT_EQ(trace, "ab!cd");
  EXPECT_THAT(support::caughtExceptions(), testing::ElementsAre("test: !"));
}

TEST_F(MessageLoopTest, DelayedMessagesFollowTheClockAndCanBeTakenBack) {
  loop.postDelayed(2s, note("late"));
  loop.postDelayed(1s, note("early "), {this, 1});
  loop.postDelayed(1s, note("by id "), {this, 2});
  loop.postDelayed(1s, note("by handler "), {&trace, 1});
  // Handler and id together take back one message; the handler alone, as below, takes back
  // whatever was posted under it.
  loop.clear(this, 2);
  loop.clear(&trace);
  support::passTime(999ms);
  EXPECT_EQ(trace, "");
  support::passTime(1ms);
  EXPECT_EQ(trace, "early ");
  support::passTime(1s);
  EXPECT_EQ(trace, "early late");
}

TEST_F(MessageLoopTest, DelayedMessagesRunOnAFreeClock) {
  std::promise<void> ran;
  loop.postDelayed(1min, [&] { ran.set_value(); });
  base::Clock::runFreely(10'000);
  EXPECT_EQ(ran.get_future().wait_for(1min), std::future_status::ready);
  // ran is local and goes before the fixture's loop does, so the loop is stopped first.
  loop.stop();
}

TEST_F(MessageLoopTest, SettlingFollowsWorkFromLoopToLoop) {
  base::MessageLoop other({.name = "other"});
  int bounces = 0;
  std::function<void()> bounce = [&] {
    // Each run posts to the loop it is not on, so one of the two may look idle while work is on
    // its way to it. Settling has to follow all 500 runs.
    if (++bounces < 500) (loop.isCurrent() ? other : loop).post(bounce);
  };
  loop.post(bounce);
  EXPECT_TRUE(base::settle());
  EXPECT_EQ(bounces, 500);
}

TEST_F(MessageLoopTest, SendingToAStoppedLoopReturns) {
  loop.stop();
  loop.send(note("never"));
  EXPECT_EQ(trace, "");
}

}  // namespace
