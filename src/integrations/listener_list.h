#pragma once

#include <algorithm>
#include <vector>

namespace zelvo {

// Subscribers in the order of subscription, each at most once. They are not owned.
template <class Listener>
class ListenerList {
 public:
  void add(Listener* listener) {
    if (listener && !contains(listener)) m_listeners.push_back(listener);
  }

  void remove(Listener* listener) { std::erase(m_listeners, listener); }

  // A listener may subscribe or unsubscribe from inside its call; one that has left is not called.
  template <class Operation, class... Arguments>
  void notify(Operation operation, const Arguments&... arguments) const {
    for (Listener* listener : std::vector(m_listeners)) {
      if (contains(listener)) (listener->*operation)(arguments...);
    }
  }

 private:
  bool contains(Listener* listener) const { return std::ranges::find(m_listeners, listener) != m_listeners.end(); }

  std::vector<Listener*> m_listeners;
};

}  // namespace zelvo
