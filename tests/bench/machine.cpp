// How much of a frame's slowest work is the machine's own: a fixed task, as long as the frame's median work, run once a
// frame. Its 99th percentile is what the same work costs at worst here, whatever the game does.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "host/frame_loop.h"
#include "tests/bench/measurements.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16'667);
constexpr int kCalibrationFrames = 60;
constexpr int kFrames = 600;

// Reads and writes a few hundred kilobytes, as a frame's work does.
class Task {
 public:
  void run(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (std::size_t at = 0; at < m_to.size(); ++at) m_to[at] = m_from[at] * 1.0001f + m_to[(at * 7) % m_to.size()];
    }
    m_kept = m_to[m_to.size() / 2];
  }

 private:
  std::vector<float> m_from = std::vector<float>(1 << 16, 1.f);
  std::vector<float> m_to = std::vector<float>(1 << 16);
  volatile float m_kept = 0;
};

// Durations of the task over `frames` frames.
host::Timings timesOnTheBeat(Task& task, int rounds, int frames) {
  host::Timings times;
  auto due = Clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    std::this_thread::sleep_until(due += kFrame);
    const auto start = Clock::now();
    task.run(rounds);
    times.add(Clock::now() - start);
  }
  return times;
}

}  // namespace

Tail measureFixedTask(double medianMilliseconds) {
  Task task;
  const double once = timesOnTheBeat(task, 1, kCalibrationFrames).medianMilliseconds();
  const int rounds = std::max(1, static_cast<int>(std::lround(medianMilliseconds / once)));
  const host::Timings times = timesOnTheBeat(task, rounds, kFrames);
  return {.p99Milliseconds = times.p99Milliseconds(), .medianMilliseconds = times.medianMilliseconds()};
}

}  // namespace bench
