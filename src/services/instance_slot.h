#pragma once

#include <memory>

namespace zelvo {

// Holds the one instance of a game-thread service that can be destroyed and is then made anew on its next use. The end
// of the process does not destroy it, because Java may be gone by then.
template <class Service>
class InstanceSlot {
 public:
  static Service& get() {
    if (!slot()) slot() = std::make_unique<Service>();
    return *slot();
  }

  static void destroy() { slot().reset(); }

 private:
  static std::unique_ptr<Service>& slot() {
    static auto& instance = *new std::unique_ptr<Service>;
    return instance;
  }
};

}  // namespace zelvo
