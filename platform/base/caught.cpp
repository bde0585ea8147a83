#include "base/caught.h"

#include <mutex>

namespace base {
namespace {

struct Watch {
  std::mutex mutex;
  CatchWatcher watcher;
};

// Never destroyed: a loop may still catch while the process exits.
Watch& watch() {
  static auto& watch = *new Watch;
  return watch;
}

}  // namespace

void watchCatches(CatchWatcher watcher) {
  const std::lock_guard lock(watch().mutex);
  watch().watcher = std::move(watcher);
}

void reportCatch(std::string_view where, std::string_view what) {
  const std::lock_guard lock(watch().mutex);
  if (watch().watcher) watch().watcher(where, what);
}

}  // namespace base
