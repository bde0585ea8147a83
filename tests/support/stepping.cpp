/*
 * Lets work finish and moves the stepped clock from the test's thread.
 */
#include "tests/support/stepping.h"

#include <algorithm>
#include <thread>

#include "base/message_loop.h"
#include "engine/game_thread.h"

namespace support {

void settle() {
  // Draining the game thread's queue may give the loops new work, so both repeat until a drain
  // reports nothing.
  do {
    base::settle();
  } while (engine::game_thread::drain());
}

void passTime(base::Duration time, base::Duration step) {
  // With the default step, 250 ms advance as 100, 100 and 50. The step must be positive, or the
  // loop wouldn't end.
  for (settle(); time > time.zero(); time -= step) {
    base::Clock::advance(std::min(step, time));
    settle();
  }
}

bool eventually(const std::function<bool()>& condition) {
  // Real time, as the stepped clock stands still here.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (settle(); !condition(); settle()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace support
