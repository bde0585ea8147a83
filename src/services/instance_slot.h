#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace zelvo {

// Destroys every instance that a slot holds, the latest made first, so that each service is made anew on its next use
// and starts as it would in a new process. Only while no other thread runs.
void destroyAllInstances();

namespace instance_slots {
// Called once for each slot, as its first instance is made.
void remember(void (*destroy)());
}  // namespace instance_slots

// Holds the one instance of a service that can be destroyed and is then made anew on its next use. The end of the
// process does not destroy it, because Java may be gone by then. Any thread may make it; destroy() is for the game
// thread while the service is out of use. A service may keep its constructor private and befriend its slot.
template <class Service>
class InstanceSlot {
 public:
  static Service& get() {
    if (Service* instance = find()) return *instance;
    const std::lock_guard lock(state().mutex);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): constructors may be private
    if (!state().owner) hold(std::unique_ptr<Service>(new Service));
    return *state().owner;
  }

  // The instance, or null while there is none. Any thread; makes none.
  static Service* find() { return state().instance.load(std::memory_order_acquire); }

  // For a service made with arguments, which get() cannot make: it takes the place of the instance, if any, which is
  // destroyed once the slot has let go of it.
  static void put(std::unique_ptr<Service> made) {
    std::unique_ptr<Service> gone;
    {
      const std::lock_guard lock(state().mutex);
      gone = std::move(state().owner);
      hold(std::move(made));
    }
  }

  static void destroy() { put(nullptr); }

 private:
  struct State {
    std::mutex mutex;
    std::unique_ptr<Service> owner;
    std::atomic<Service*> instance = nullptr;
    bool remembered = false;
  };

  // Under the lock.
  static void hold(std::unique_ptr<Service> made) {
    state().owner = std::move(made);
    state().instance.store(state().owner.get(), std::memory_order_release);
    if (state().owner && !std::exchange(state().remembered, true)) instance_slots::remember(&destroy);
  }

  static State& state() {
    static auto& state = *new State;
    return state;
  }
};

}  // namespace zelvo
