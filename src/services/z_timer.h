#pragma once

#include <ctime>
#include <functional>
#include <utility>

// A stopwatch over the processor time that the process uses.
class ZTimer {
 public:
  explicit ZTimer(std::function<std::clock_t()> clock = std::clock) : m_clock(std::move(clock)) {}

  // Leaves a started timer alone.
  void start();
  void stop() { m_started = false; }
  void pause();
  void resume();
  // Measures from now, but does not start a stopped timer.
  void reset();

  bool isStarted() const { return m_started; }
  bool isStopped() const { return !m_started; }
  bool isPaused() const { return m_paused; }
  bool isActive() const { return m_started && !m_paused; }
  // Whole seconds in milliseconds, without the pauses; 0 when not started.
  unsigned getTimeElapsed() const;

 private:
  std::function<std::clock_t()> m_clock;
  std::clock_t m_startTime = 0;
  std::clock_t m_pauseTime = 0;
  bool m_started = false;
  bool m_paused = false;
};
