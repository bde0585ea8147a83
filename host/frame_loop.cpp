#include "host/frame_loop.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>
#include <utility>

#include "base/message_loop.h"
#include "engine/director.h"
#include "engine/game_thread.h"
#include "engine/window.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using engine::director;
using engine::Seconds;

constexpr std::size_t kTimingsKept = 4096;
// After a longer stall the game goes on from where it was, rather than jumping ahead.
constexpr Seconds kLongestFrame = 250ms;
// Timers and hidden animations go on behind a still picture, but need not be woken for in every frame.
constexpr int kFramesBeforeDozing = 60;
constexpr auto kDoze = 100ms;

base::Duration rounded(Seconds time) { return std::chrono::ceil<base::Duration>(time); }

}  // namespace

long residentKilobytes() {
  long totalPages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

void Timings::add(Seconds duration) {
  if (m_milliseconds.size() < kTimingsKept) m_milliseconds.emplace_back();
  m_milliseconds[m_count++ % kTimingsKept] = static_cast<float>(duration / 1ms);
}

double Timings::percentileMilliseconds(int percent) const {
  if (m_milliseconds.empty()) return 0;
  std::vector<float> sorted = m_milliseconds;
  std::ranges::sort(sorted);
  return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
}

FrameLoop FrameLoop::realTime() {
  base::Clock::runFreely();
  engine::game_thread::setWakeUp(engine::Window::wake);
  return FrameLoop(0);
}

FrameLoop FrameLoop::stepped(double speed) {
  base::Clock::useSteps();
  return FrameLoop(speed);
}

void FrameLoop::runFrame() {
  if (director().hasEnded()) return;
  const Seconds elapsed = m_speed == 0 ? awaitRealFrame() : stepClock();

  const auto start = RealClock::now();
  director().update(elapsed);
  if (!director().window() || director().hasEnded() || std::isinf(m_speed) || start < m_drawDue) return;
  const bool changed = !director().isPaused() && director().window()->compose();
  m_statistics.update.add(RealClock::now() - start);
  m_stillFrames = changed ? 0 : m_stillFrames + 1;
  if (m_speed > 0 && isDozing()) m_drawDue = start + kDoze / 2;
  if (!changed) return;

  director().window()->present();
  const auto end = RealClock::now();
  m_statistics.frame.add(end - start);
  ++m_statistics.framesDrawn;
  // A sped-up game spends at most a fifth of its time on pictures.
  if (m_speed > 1) m_drawDue = end + std::max(4 * (end - start), rounded(director().frameInterval()));
}

void FrameLoop::runStill() {
  if (director().hasEnded()) return;
  base::settle();
  director().update(Seconds::zero());
}

bool FrameLoop::isDozing() const { return m_stillFrames > kFramesBeforeDozing; }

Seconds FrameLoop::awaitRealFrame() {
  engine::Window& window = *director().window();
  const base::Duration interval = rounded(director().frameInterval());
  const bool idle = director().isIdle();
  // Input that ends a doze is left for the next frame, so that what it starts is not charged with the time slept.
  const bool dozing = !idle && isDozing();
  if ((idle || dozing) && window.awaitEvent(idle ? m_longestSleep : std::min<Seconds>(kDoze, m_longestSleep))) {
    m_stillFrames = 0;
  }
  if (!dozing) window.handleEvents();
  std::this_thread::sleep_until(m_frameDue);

  // Frames keep their beat unless one has come a whole interval late.
  const auto now = RealClock::now();
  const base::Duration late = now - m_frameDue >= interval ? now - m_frameDue : 0ns;
  m_frameDue += late + interval;
  return idle ? interval : std::min<Seconds>(late + interval, kLongestFrame);
}

Seconds FrameLoop::stepClock() {
  const base::Duration interval = rounded(director().frameInterval());
  if (!std::isinf(m_speed)) {
    const auto now = RealClock::now();
    // The first frame is due at once; each one after it a sped-up interval after the last.
    m_frameDue = std::exchange(m_begun, true)
                     ? std::max(m_frameDue + rounded(interval / m_speed), now - rounded(kLongestFrame))
                     : now;
    // While dozing, the frames run in bursts between longer sleeps.
    if (!isDozing() || m_frameDue > now + kDoze) {
      std::this_thread::sleep_until(m_frameDue);
      if (director().window()) director().window()->handleEvents();
    }
  }
  base::Clock::advance(interval);
  base::settle();
  return interval;
}

}  // namespace host
