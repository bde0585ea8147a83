/*
 * Turns touches, wheel steps and key releases into calls on the running scene's nodes. A touch
 * going down, a wheel step or a key gathers its candidates afresh, topmost first; the nodes that
 * accept a touch are kept as holders, and its moves, end or cancellation go to them alone. Typed
 * text and editing keys bypass the scene and go to the focused edit box.
 */
#include "engine/input_dispatcher.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/director.h"
#include "engine/edit_box.h"

namespace engine {
namespace {

// A node counts as inside itself; a walk that runs out of parents gives false.
bool isInside(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

}  // namespace

std::vector<InputDispatcher::Target> InputDispatcher::targets(std::optional<Vec2> point) {
  std::vector<Target> found;
  if (Scene* const scene = director().runningScene()) collect(*scene, 0, point, found);
  // Stable, so that nodes of equal depth keep the order of collect: later children first, and
  // children before their parent.
  std::ranges::stable_sort(found, std::greater(), &Target::depth);
  return found;
}

// A node counts as lying at least as high as its parent, so that no layer can shut out its own children.
void InputDispatcher::collect(Node& node, float depth, std::optional<Vec2> point, std::vector<Target>& found) {
  // A hidden node shuts out its whole subtree, and so does a scrolling one that the point misses.
  // Other nodes are not tested against the point here; their own `began` has to do that.
  if (!node.isVisible() || (point && node.scrolls() && !node.containsWorldPoint(*point))) return;
  // Under a parent of depth 5, a child with a global z of 0 gets 5, and one with 7 keeps 7.
  depth = std::max(depth, node.globalZ());
  for (const auto& child : node.m_children | std::views::reverse) collect(*child, depth, point, found);
  // Pausing leaves out this node alone, as its children are already collected.
  if (!node.m_paused && (node.m_touchListener || node.m_keyListener)) found.push_back({node, depth});
}

void InputDispatcher::tell(const Weak<Node>& node, Handler handler) const {
  // A holder may have gone or left the stage since it accepted the touch; it then hears nothing
  // more.
  const auto listener = node && node->isOnStage() ? node->m_touchListener : nullptr;
  if (listener && *listener.*handler) (*listener.*handler)(m_touch);
}

void InputDispatcher::touchDown(Vec2 point) {
  cancelTouch();
  if (m_focus && !m_focus->containsWorldPoint(point)) setFocus(nullptr);
  m_touch = {point, point, point};

  const Node* swallower = nullptr;
  for (const auto& [node, depth] : targets(point)) {
    // Once a touch is swallowed, only scrolling nodes around the swallower are still asked, so a
    // list can hold the same touch as a button in it.
    if (!node || !node->isOnStage() || (swallower && !(node->scrolls() && isInside(swallower, *node)))) continue;
    const Node* const asked = node.get();
    const auto listener = asked->m_touchListener;
    if (!listener || !listener->began || !listener->began(m_touch)) continue;
    m_holders.push_back(node);
    if (listener->swallows) swallower = asked;
  }
}

void InputDispatcher::touchMove(Vec2 point) {
  m_touch.previous = std::exchange(m_touch.location, point);
  // Walks a copy, since a listener that calls takeOverTouch or cancelTouch changes m_holders.
  for (const Weak<Node>& node : std::vector(m_holders)) {
    // An earlier one may have taken the touch over.
    if (std::ranges::count(m_holders, node.get(), &Weak<Node>::get) > 0) tell(node, &TouchListener::moved);
  }
}

void InputDispatcher::touchUp(Vec2 point) {
  m_touch.previous = std::exchange(m_touch.location, point);
  // The holders are emptied first, so a listener that cancels the touch from here reaches none of
  // them again.
  for (const Weak<Node>& node : std::exchange(m_holders, {})) tell(node, &TouchListener::ended);
}

void InputDispatcher::cancelTouch() {
  for (const Weak<Node>& node : std::exchange(m_holders, {})) tell(node, &TouchListener::cancelled);
}

void InputDispatcher::takeOverTouch(const Node& taker) {
  for (const Weak<Node>& node : std::exchange(m_holders, {})) {
    if (node.get() == &taker) {
      m_holders.push_back(node);
    } else {
      tell(node, &TouchListener::cancelled);
    }
  }
}

// The wheel reaches the topmost scroll view under the pointer, unless a layer that takes keys, a dialog, lies over it.
void InputDispatcher::wheel(Vec2 point, float notchesUp) {
  for (const auto& [node, depth] : targets(point)) {
    // Tested before the key listener, so a scroll view that also takes keys still scrolls.
    if (node->scrolls()) return node->onWheel(notchesUp);
    if (node->m_keyListener) return;
  }
}

void InputDispatcher::keyReleased(Key key) {
  KeyEvent event{key};
  for (const auto& [node, depth] : targets(std::nullopt)) {
    const auto listener = node && node->isOnStage() ? node->m_keyListener : nullptr;
    if (listener) (*listener)(event);
    if (event.stopped) return;
  }
}

bool InputDispatcher::typeText(std::string_view text) {
  if (!m_focus) return false;
  m_focus->insert(text);
  return true;
}

bool InputDispatcher::editKey(Key key) {
  if (!m_focus) return false;
  if (key == Key::kBackspace) m_focus->eraseLast();
  if (key == Key::kEnter) setFocus(nullptr);
  // Other keys count as handled too while a box has the focus.
  return true;
}

void InputDispatcher::setFocus(EditBox* box) {
  if (box == focus()) return;
  if (const Weak<EditBox> old = std::exchange(m_focus, box)) old->endEditing();
  // endEditing may have moved the focus again; then this box must not begin.
  if (box && box == focus()) box->beginEditing();
}

EditBox* InputDispatcher::focus() const { return m_focus.get(); }

}  // namespace engine
