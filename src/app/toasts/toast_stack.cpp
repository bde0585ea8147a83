/*
 * Places toasts below one another by giving each an offset equal to the heights of the older ones.
 * The list holds weak references in order of arrival, so a toast that no longer exists is passed
 * over. Each toast calls onRemoved as it leaves, which closes the gap; the stack therefore has to
 * outlive its toasts.
 */
#include "app/toasts/toast_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"

namespace app {
namespace {

bool isAlive(const engine::Weak<IncomingNotificationView>& toast) { return static_cast<bool>(toast); }

}  // namespace

void ToastStack::push(const std::function<void(Toast&, float)>& show) {
  engine::Node* content = engine::director().content();
  if (!content) return;

  // A new toast slides out from behind the older ones.
  const int z = INCOMING_NOTIFICATION_DEFAULT - static_cast<int>(std::ranges::count_if(m_toasts, isAlive));
  Toast& toast = content->add(std::make_unique<Toast>(INCOMING_NOTIFICATION_DEFAULT), {.z = z});
  // Filled before it joins the list: until then it has no panel to measure, and heightAbove has to
  // sum the older toasts alone.
  show(toast, std::trunc(heightAbove()));
  toast.setRemoveCallback([this](const Toast& removed, bool keep) { onRemoved(removed, keep); });
  m_toasts.emplace_back(toast);
}

void ToastStack::onRemoved(const Toast& toast, bool keep) {
  if (!keep) m_forget((toast.*m_keyOf)());
  // Out of the list before restack, which would otherwise give the leaving toast a place again.
  std::erase_if(m_toasts, [&toast](const engine::Weak<Toast>& entry) { return !entry || entry.get() == &toast; });
  restack();
}

void ToastStack::remove(const std::string& key) {
  for (Toast* toast : toasts()) {
    if ((toast->*m_keyOf)() != key) continue;
    // Makes the removal final, so that onRemoved has the record forgotten.
    toast->setPersistance(false);
    toast->removeDialog();
  }
}

void ToastStack::removeAll() {
  for (Toast* toast : toasts()) toast->removeDialog();
}

// One walk with a running sum: each toast goes to the sum of the heights ahead of it.
void ToastStack::restack() const {
  float height = 0;
  for (const engine::Weak<Toast>& toast : m_toasts) {
    if (!toast) continue;
    // Heights of 80.5 and 100 put the second toast at 80 and the third at 180: only the place is
    // cut to a whole number, while the sum keeps its fraction.
    toast->adjustPosition(std::trunc(height));
    height += toast->getNotificationHeight();
  }
}

std::vector<ToastStack::Toast*> ToastStack::toasts() const {
  std::vector<Toast*> alive;
  for (const engine::Weak<Toast>& toast : m_toasts) {
    if (toast) alive.push_back(toast.get());
  }
  return alive;
}

ToastStack::Toast* ToastStack::find(const std::string& key) const {
  for (Toast* toast : toasts()) {
    if ((toast->*m_keyOf)() == key) return toast;
  }
  return nullptr;
}

float ToastStack::heightAbove(const Toast* limit) const {
  float height = 0;
  for (const engine::Weak<Toast>& toast : m_toasts) {
    if (!toast) continue;
    // A null limit equals no living toast, so all of them are summed.
    if (toast.get() == limit) break;
    height += toast->getNotificationHeight();
  }
  return height;
}

}  // namespace app
