#include "integrations/tools/memory_eater.h"

#include <atomic>
#include <chrono>
#include <forward_list>
#include <mutex>
#include <numeric>
#include <thread>
#include <utility>

#include "services/log.h"

namespace zelvo {
namespace {

// About 20 MB a second, so that the readings can keep up and the alarm comes before the memory ends.
constexpr int kBlocksPerBite = 50;
constexpr std::chrono::milliseconds kPauseBetweenBites{10};

std::atomic<int> runningEaters = 0;

void takeBite() {
  static std::mutex mutex;
  static auto& eaten = *new std::forward_list<BreakMemory>;
  const std::lock_guard lock(mutex);
  for (int i = 0; i < kBlocksPerBite; ++i) eaten.emplace_front();
}

}  // namespace

BreakMemory::BreakMemory() { std::iota(m_numbers.begin(), m_numbers.end(), 1); }

BreakMemory::~BreakMemory() { logDebug("BreakMemory", "In Destructor.."); }

void startEatingMemory(std::function<bool()> stillHungry) {
  ++runningEaters;
  std::thread([stillHungry = std::move(stillHungry)] {
    for (; stillHungry(); std::this_thread::sleep_for(kPauseBetweenBites)) takeBite();
    --runningEaters;
  }).detach();
}

bool isEatingMemory() { return runningEaters > 0; }

}  // namespace zelvo
