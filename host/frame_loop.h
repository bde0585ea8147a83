#pragma once

#include <chrono>
#include <vector>

#include "engine/geometry.h"

namespace host {

// The memory that this process holds now.
long residentKilobytes();

// The latest durations of something that happens every frame.
class Timings {
 public:
  void add(engine::Seconds duration);
  double p99Milliseconds() const { return percentileMilliseconds(99); }
  double medianMilliseconds() const { return percentileMilliseconds(50); }
  double percentileMilliseconds(int percent) const;
  void clear() { *this = {}; }

 private:
  std::vector<float> m_milliseconds;
  std::size_t m_count = 0;
};

// Gives the engine its frames.
class FrameLoop {
 public:
  // The clock follows real time, and the loop sleeps while there is nothing to do. Needs a window.
  static FrameLoop realTime();
  // Each frame moves the clock by one frame interval and waits for the other threads, so a slow machine only slows the
  // game down. `speed` limits how fast that goes.
  static FrameLoop stepped(double speed);

  void runFrame();
  // A frame that moves no time: the other threads' news and the game thread's queue, for a stepped loop that waits for
  // them in real time.
  void runStill();
  bool isStepped() const { return m_speed != 0; }
  // For a stepped loop.
  void setSpeed(double speed) { m_speed = speed; }
  // Wakes an idle loop at least this often, for a caller that has something to poll.
  void setLongestSleep(engine::Seconds sleep) { m_longestSleep = sleep; }

  struct Statistics {
    long framesDrawn = 0;
    Timings update;  // the game thread's work, without rasterising
    Timings frame;   // with it, for the frames that were drawn
  };
  Statistics& statistics() { return m_statistics; }

 private:
  using RealClock = std::chrono::steady_clock;

  explicit FrameLoop(double speed) : m_speed(speed) {}
  engine::Seconds awaitRealFrame();
  engine::Seconds stepClock();
  bool isDozing() const;

  double m_speed;  // 0 in real time
  engine::Seconds m_longestSleep{10};
  RealClock::time_point m_frameDue = RealClock::now();
  RealClock::time_point m_drawDue = RealClock::now();
  int m_stillFrames = 0;
  bool m_begun = false;
  Statistics m_statistics;
};

}  // namespace host
