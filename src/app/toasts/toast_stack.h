#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/toasts/incoming_notification_view.h"

namespace app {

// The toasts of one kind, under each other from the top edge, oldest first. Each kind stacks on its own, so toasts of
// different kinds may cover each other. The scene owns them; each leaves the stack as it is removed.
class ToastStack {
 public:
  using Toast = IncomingNotificationView;
  // What tells the toasts of this kind apart.
  using KeyOf = const std::string& (Toast::*)() const;
  // Told the key of each toast that is not to be remembered.
  using Forget = std::function<void(const std::string& key)>;

  ToastStack(KeyOf keyOf, Forget forget) : m_keyOf(keyOf), m_forget(std::move(forget)) {}
  // Its toasts call back into it.
  ToastStack(const ToastStack&) = delete;
  ToastStack& operator=(const ToastStack&) = delete;

  // Adds a toast to the running scene, if there is one, and has `show` fill it for its place at the bottom.
  void push(const std::function<void(Toast& toast, float offset)>& show);
  void remove(const std::string& key);
  void removeAll();
  // Closes the gaps.
  void restack() const;

  // A copy, since removing a toast changes the stack.
  std::vector<Toast*> toasts() const;
  Toast* find(const std::string& key) const;
  // Of the toasts above that one; of all of them when it is null.
  float heightAbove(const Toast* limit = nullptr) const;

 private:
  void onRemoved(const Toast& toast, bool keep);

  KeyOf m_keyOf;
  Forget m_forget;
  std::vector<engine::Weak<Toast>> m_toasts;
};

}  // namespace app
