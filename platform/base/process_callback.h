#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace base {

// The one callback of its kind (`Tag`) in the process, which any thread may set and call. Calls are made one at a time,
// under a lock that setting waits for. It is never destroyed, since other threads may still call it while the process
// exits.
template <class Tag, class Signature>
class ProcessCallback;

template <class Tag, class... Args>
class ProcessCallback<Tag, void(Args...)> {
 public:
  using Function = std::function<void(Args...)>;

  // An empty function leaves nothing to call.
  static void set(Function function) {
    const std::lock_guard lock(state().mutex);
    state().function = std::move(function);
  }

  // Whether there was a callback to call.
  static bool call(Args... args) {
    const std::lock_guard lock(state().mutex);
    if (!state().function) return false;
    state().function(std::forward<Args>(args)...);
    return true;
  }

 private:
  struct State {
    std::mutex mutex;
    Function function;
  };

  static State& state() {
    static auto& state = *new State;
    return state;
  }
};

}  // namespace base
