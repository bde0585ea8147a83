#include "services/instance_slot.h"

#include <mutex>
#include <ranges>
#include <vector>

namespace zelvo {
namespace {

struct Slots {
  std::mutex mutex;
  std::vector<void (*)()> destroyers;
};

Slots& slots() {
  static auto& slots = *new Slots;
  return slots;
}

}  // namespace

void instance_slots::remember(void (*destroy)()) {
  const std::lock_guard lock(slots().mutex);
  slots().destroyers.push_back(destroy);
}

void destroyAllInstances() {
  std::vector<void (*)()> destroyers;
  {
    const std::lock_guard lock(slots().mutex);
    destroyers = slots().destroyers;
  }
  // A service may use others as it ends, so those made before it go after it.
  for (void (*destroy)() : std::views::reverse(destroyers)) destroy();
}

}  // namespace zelvo
