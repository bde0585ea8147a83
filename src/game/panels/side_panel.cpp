/*
 * Places the panel just left of its parent's edge and moves it in and out with actions. The
 * running action itself is the lock: slideIn and backButton return early while one is left, so any
 * other action run on the panel would block them too.
 */
#include "game/panels/side_panel.h"

#include "engine/actions.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

SidePanel::SidePanel(Vec2 stretch) {
  Sprite& background = ui::addSprite(*this, "ingame_assests/Chat_Layer/VynLorba_chat_placeholder.png");
  setSize({background.width() * stretch.x, background.height() * stretch.y});
  background.setPosition(centre());
  background.stretchTo(size());
  setAnchor(anchor::kLeft);
  setX(-width());

  // A touch beside the panel during the slide in is still swallowed, although backButton ignores
  // it.
  setTouchListener({.began = [this](const Touch& touch) {
    if (containsWorldPoint(touch.location)) return true;
    if (!m_shown) return false;
    backButton();
    // The touch that closes the panel does nothing else.
    return true;
  }});
}

void SidePanel::slideIn(float y) {
  if (m_shown || isSliding()) return;
  m_shown = true;
  run(moveTo(0.3s, {0, y}));
}

void SidePanel::backButton() {
  if (isSliding()) return;
  m_shown = false;
  run(moveTo(0.2s, {-width() - 30, y()}));
}

void SidePanel::createBackButton() {
  ui::addButton(*this, ui::picture::kCloseButton, [this] { backButton(); }, {.at = {width() - 40, height()}});
}

}  // namespace SnakeLadder
