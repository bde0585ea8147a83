/*
 * Runs buttons by a held state: touches set and clear it, showFace picks the visible face from it,
 * and a touch that ends while it is set activates the item. Faces are child nodes that the item
 * follows through weak references. A toggle swaps its normal face before the handler runs.
 */
#include "engine/menu.h"

#include <algorithm>

#include "engine/sprite.h"

namespace engine {
namespace {

std::unique_ptr<Node> pictureFace(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItem::MenuItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Handler handler)
    : m_handler(std::move(handler)) {
  setAnchor(anchor::kCentre);
  setNormalFace(std::move(normal));
  setPressedFace(std::move(pressed));
  setTouchListener({
      .began =
          [this](const Touch& touch) {
            // The hit test both sets the held state and decides whether the touch is accepted.
            setHeld(takesTouchAt(touch.location));
            return m_held;
          },
      .moved = [this](const Touch& touch) { setHeld(takesTouchAt(touch.location)); },
      .ended =
          [this](const Touch&) {
            // Read before setHeld clears it. The last move decides, not the point of release:
            // sliding off the item drops the hold, and sliding back restores it.
            const bool wasHeld = m_held;
            setHeld(false);
            if (wasHeld && isVisible()) activate();
          },
      .cancelled = [this](const Touch&) { setHeld(false); },
  });
}

MenuItem::MenuItem(const std::string& normal, const std::string& pressed, Handler handler)
    : MenuItem(pictureFace(normal), pictureFace(pressed), std::move(handler)) {}

void MenuItem::setNormalFace(std::unique_ptr<Node> face) {
  // A null face leaves the item's size as it was.
  if (face) setSize(face->size());
  replaceFace(m_normal, std::move(face));
}

// A face goes behind whatever else has been put on the item, such as a caption. It stands on the item's lower-left
// corner, and grows from there by its own scale.
void MenuItem::replaceFace(Weak<Node>& slot, std::unique_ptr<Node> face) {
  slot.remove();
  if (face) {
    // Listed before the face joins, so that only the older children have their z set again.
    const std::vector<Node*> others = children();
    slot = add(std::move(face), {.at = Vec2(), .anchor = anchor::kBottomLeft, .z = 0});
    for (Node* const other : others) other->setZ(other->z());
  }
  showFace();
}

void MenuItem::setEnabled(bool enabled) {
  m_enabled = enabled;
  // Disabling drops a running hold, so that its release does nothing; enabling never starts one.
  setHeld(m_held && enabled);
}

void MenuItem::setHeld(bool held) {
  m_held = held;
  showFace();
}

void MenuItem::showFace() {
  // A reference to the member itself, as the loop below compares addresses. A disabled item
  // without a disabled face falls through to the other two.
  const Weak<Node>& shown = !m_enabled && m_disabled ? m_disabled : m_held && m_pressed ? m_pressed : m_normal;
  for (const Weak<Node>* face : {&m_normal, &m_pressed, &m_disabled}) {
    if (*face) (*face)->setVisible(face == &shown);
  }
}

bool MenuItem::takesTouchAt(Vec2 point) const {
  // Only a Menu that is the direct parent counts, not one further up.
  const auto* const menu = dynamic_cast<const Menu*>(parent());
  return m_enabled && (!menu || menu->isEnabled()) && containsWorldPoint(point);
}

void MenuItem::activate() {
  // A copy: the handler may replace itself.
  if (const auto function = m_handler.m_function; function && m_enabled) function(*this);
}

void MenuItem::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  for (const Weak<Node>& face : {m_normal, m_pressed, m_disabled}) {
    if (face) face->setOpacity(opacity);
  }
}

void MenuItem::setColor(Color color) {
  Node::setColor(color);
  for (const Weak<Node>& face : {m_normal, m_pressed, m_disabled}) {
    if (face) face->setColor(color);
  }
}

// An empty list throws at at(0). The base is built before m_pictures, so the first name is read
// before the list is moved away.
ToggleItem::ToggleItem(std::vector<std::string> pictures, Handler handler)
    : MenuItem(pictures.at(0), "", std::move(handler)), m_pictures(std::move(pictures)) {}

void ToggleItem::setSelectedIndex(int index) {
  // With three pictures, 5 becomes 2 and -1 becomes 0.
  m_selected = std::clamp<int>(index, 0, m_pictures.size() - 1);
  setNormalFace(pictureFace(m_pictures[m_selected]));
}

void ToggleItem::activate() {
  // Wraps round: with three pictures, 2 is followed by 0.
  if (isEnabled()) setSelectedIndex((m_selected + 1) % m_pictures.size());
  MenuItem::activate();
}

}  // namespace engine
