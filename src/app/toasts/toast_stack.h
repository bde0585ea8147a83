#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/toasts/incoming_notification_view.h"

namespace app {

// The toasts of one kind, under each other, oldest first: from the top edge, or from the bottom of the stack that it is
// placed below, so that no toast covers another. The scene owns them; each leaves the stack as it is removed.
class ToastStack {
 public:
  using Toast = IncomingNotificationView;
  // What tells the toasts of this kind apart.
  using KeyOf = const std::string& (Toast::*)() const;
  // Told the key of each toast that is not to be remembered.
  using Forget = std::function<void(const std::string& key)>;

  ToastStack(KeyOf keyOf, Forget forget) : m_keyOf(keyOf), m_forget(std::move(forget)) {}
  ToastStack(const ToastStack&) = delete;
  ToastStack& operator=(const ToastStack&) = delete;

  // From now on this stack starts where `above` ends, and moves whenever that one does.
  void placeBelow(ToastStack& above);

  // Adds a toast to the running scene, if there is one, and has `show` fill it for its place at the bottom.
  void push(const std::function<void(Toast& toast, float offset)>& show);
  void remove(const std::string& key);
  void removeAll();
  // Closes the gaps, in this stack and in those below it.
  void restack() const;

  // A copy, since removing a toast changes the stack.
  std::vector<Toast*> toasts() const;
  Toast* find(const std::string& key) const;
  // Of the toasts of this stack above that one; of all of them when it is null.
  float heightAbove(const Toast* limit = nullptr) const;

 private:
  void onRemoved(const Toast& toast, bool keep);
  // Where this stack starts, down from the top edge.
  float top() const;
  // The toasts of this stack and of those above it.
  int depth() const;

  KeyOf m_keyOf;
  Forget m_forget;
  std::vector<engine::Weak<Toast>> m_toasts;
  const ToastStack* m_above = nullptr;
  const ToastStack* m_below = nullptr;
};

}  // namespace app
