#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zelvo {

// Callbacks that wait for the same answer. One that asks again while it is being answered waits for the next.
template <class... Answer>
class WaitingCallbacks {
 public:
  using Callback = std::function<void(Answer...)>;

  void add(Callback callback) {
    if (callback) m_callbacks.push_back(std::move(callback));
  }

  void answer(Answer... answer) {
    for (const Callback& callback : std::exchange(m_callbacks, {})) callback(answer...);
  }

 private:
  std::vector<Callback> m_callbacks;
};

}  // namespace zelvo
