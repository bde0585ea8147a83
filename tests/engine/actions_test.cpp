/*
 * Checks how actions and timers share out time on a node: across the steps of a sequence, side by
 * side, off the stage, while paused, and with durations of zero or less. Each test sets actions
 * going, lets a chosen span pass and compares the node's state with the value worked out for that
 * moment.
 */
#include "engine/actions.h"

#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace engine::actions;

class Actions : public support::StageTest {
 protected:
  Node& node = stage().add(std::make_unique<Node>());
};

TEST_F(Actions, SequencesLoseNoTimeBetweenTheirSteps) {
  int calls = 0;
  // The 40 steps of 25 ms take exactly 1 s and bring x to 40. At 1.5 s the second move is
  // therefore half done, at y 50; time lost between steps would leave it lower.
  node.run(sequence(repeat(sequence(moveBy(25ms, {1, 0}), call([&] { ++calls; })), 40), moveTo(1s, {40, 100})));
  wait(1.5s);
  EXPECT_EQ(calls, 40);
  EXPECT_NEAR(node.y(), 50, 0.01);
  wait(0.5s);
  EXPECT_EQ(node.position(), Vec2(40, 100));
  EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, MovesAddUpAndReversesUndo) {
  const Action there = spawn(moveBy(0.5s, {10, 0}), rotateBy(0.2s, 30), jumpBy(1s, {0, 8}, 50, 2));
  node.run(there);
  node.run(eased(Ease::kInOut, bezierBy(0.7s, {9, 9}, {-9, 3}, {5, 5})));
  wait(1s);
  // The offsets add up: (10, 0) + (0, 8) + (5, 5) = (15, 13). The jump's height leaves nothing
  // behind once it has landed.
  EXPECT_NEAR((node.position() - Vec2(15, 13)).length(), 0, 0.01);
  node.run(there.reversed());
  wait(1s);
  EXPECT_NEAR((node.position() - Vec2(5, 5)).length(), 0, 0.01);
  EXPECT_NEAR(node.rotation(), 0, 0.01);
}

TEST_F(Actions, TheyWaitOffStageAndWhilePausedButNotWhileHidden) {
  auto waiting = std::make_unique<Node>();
  waiting->run(fadeOut(1s));
  int ticks = 0;
  waiting->schedule("tick", 0.5s, [&] { ++ticks; });
  wait(1s);
  Node& added = stage().add(std::move(waiting), {.visible = false});
  wait(0.6s);
  added.pause();
  wait(1s);
  // Only the 0.6 s on the stage before the pause count: 255 * 0.4 = 102, and one tick at 0.5 s.
  EXPECT_EQ(added.opacity(), 102);
  EXPECT_EQ(ticks, 1);
}

TEST_F(Actions, OddDurationsEndAtOnceAndCannotHangAFrame) {
  int calls = 0;
  node.run(sequence(scaleTo(0s, 2), delay(-1s), delay(Seconds(NAN)), hide()));
  // An endless repeat of a step that takes no time would never give the frame back if it ran until
  // time was used up. The tag 7 lets it be stopped alone.
  node.run(forever(call([&] { ++calls; })), 7);
  frame();
  EXPECT_EQ(node.scale(), 2);
  EXPECT_FALSE(node.isVisible());
  node.stopActions(7);
  EXPECT_LE(calls, 2);
  EXPECT_TRUE(director().isIdle());
}

TEST_F(Actions, ArmingATimerAgainKeepsItsElapsedTime) {
  int ticks = 0;
  node.schedule("tick", 2s, [&] { ++ticks; });
  wait(0.9s);
  node.schedule(
      "tick", 1s, [&] { ++ticks; }, 3);
  wait(0.1s);
  // The 0.9 s already elapsed count towards the new interval of 1 s, so the first of the three
  // ticks comes after only 0.1 s more.
  EXPECT_EQ(ticks, 1);
  wait(10s);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(node.isScheduled("tick"));
}

TEST_F(Actions, ProgressClampsAndFramesCanRestoreThePicture) {
  ProgressTimer bar("avatar_1.png", ProgressTimer::Type::kBar);
  for (const auto& [given, kept] : {std::pair{-5.f, 0.f}, {250.f, 100.f}, {NAN, 0.f}}) {
    bar.setPercentage(given);
    EXPECT_EQ(bar.percentage(), kept);
  }

  Sprite& sprite = stage().add(Sprite::create("avatar_1.png"));
  sprite.run(animate({SpriteFrame::load("avatar_2.png"), SpriteFrame::load("board_9patch.png")}, 0.1s,
                     AfterFrames::kRestorePicture));
  // Two pictures of 0.1 s each: at 0.15 s the second is shown, and at 0.25 s the animation is
  // over.
  wait(0.15s);
  EXPECT_EQ(sprite.size(), pictureSize("board_9patch.png"));
  wait(0.1s);
  EXPECT_EQ(sprite.frame().name, "avatar_1.png");
}

}  // namespace
