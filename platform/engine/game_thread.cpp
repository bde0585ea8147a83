/*
 * Callables posted from any thread gather in one list under a mutex, and drain() swaps that list
 * out and runs it with the mutex free, so that work may itself post or close without a deadlock.
 */
#include "engine/game_thread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
  std::function<void()> wakeUp;
  std::atomic<bool> closed = false;
};

// Never destroyed: other threads may still post while the process exits.
Queue& queue() {
  static auto& queue = *new Queue;
  return queue;
}

std::vector<std::function<void()>> takeAll() {
  const std::lock_guard lock(queue().mutex);
  return std::exchange(queue().work, {});
}

}  // namespace

void postToGameThread(std::function<void()> work) {
  const std::lock_guard lock(queue().mutex);
  if (queue().closed || !work) return;
  queue().work.push_back(std::move(work));
  if (queue().wakeUp) queue().wakeUp();
}

bool game_thread::drain() {
  const auto batch = takeAll();
  for (const auto& work : batch) {
    // Asked before each item, so that work which calls close() also stops the rest of its own
    // batch.
    if (!queue().closed) work();
  }
  return !batch.empty();
}

bool game_thread::hasWork() {
  const std::lock_guard lock(queue().mutex);
  return !queue().work.empty();
}

void game_thread::setWakeUp(std::function<void()> wakeUp) {
  const std::lock_guard lock(queue().mutex);
  queue().wakeUp = std::move(wakeUp);
}

void game_thread::close() {
  // Set before the list is emptied: a post that still got in is swept away, and a later one is
  // refused.
  queue().closed = true;
  takeAll();
}

void game_thread::open() { queue().closed = false; }

}  // namespace engine
