/*
 * Measures from a start mark that moves forward by the length of each pause.
 */
#include "services/z_timer.h"

void ZTimer::start() {
  if (!std::exchange(m_started, true)) reset();
}

void ZTimer::pause() {
  if (!isActive()) return;
  m_paused = true;
  m_pauseTime = m_clock();
}

void ZTimer::resume() {
  // Started at tick 100, paused at 300 and resumed at 450, the start becomes 250, which leaves 200
  // ticks elapsed.
  if (std::exchange(m_paused, false)) m_startTime += m_clock() - m_pauseTime;
}

void ZTimer::reset() {
  m_paused = false;
  m_startTime = m_clock();
}

unsigned ZTimer::getTimeElapsed() const {
  constexpr std::clock_t kMillisecondsPerSecond = 1000;
  if (!m_started) return 0;
  const std::clock_t ticks = (m_paused ? m_pauseTime : m_clock()) - m_startTime;
  return static_cast<unsigned>(ticks / CLOCKS_PER_SEC * kMillisecondsPerSecond);
}
