/*
 * Builds a bar with two buttons and marks one of them as active. Presses go straight to the tabs'
 * own actions, so the marking changes only when the owner calls `select`.
 */
#include "screens/common/tab_bar.h"

#include "engine/director.h"
#include "ui/widgets.h"

namespace screens {

using namespace engine;

TabBar::TabBar(const Tab& left, const Tab& right, float heightShare)
    : Sprite("Leaderboard_screen/VynLorba_invitechallenge_buttons_placeholder.png"),
      m_buttons{addTab(left, kLeft, heightShare), addTab(right, kRight, heightShare)} {
  apply({.at = visibleSize().point(0.5, 1), .anchor = anchor::kTop});
  select(kLeft);
}

TabBar::Button TabBar::addTab(const Tab& tab, Side side, float heightShare) {
  // Each face takes 45% of the bar and stands 10 from its edge. On a bar 1000 wide the centres are
  // at 235 and 765, with a gap of 80 between the faces.
  const Size face{0.45 * width(), heightShare * height()};
  const float fromEdge = 10 + face.width / 2;
  auto& item =
      add(std::make_unique<MenuItem>(std::make_unique<NinePatch>(ui::picture::kPlainButton, face), nullptr, tab.action),
          {.at = {side == kLeft ? fromEdge : width() - fromEdge, height() / 2}, .z = tab.z});
  return {&ui::addSprite(item, "Leaderboard_screen/VynLorba_invitechallenge_buttons_activestate.png",
                         {.at = item.centre(), .z = -2}),
          &ui::addLabel(item, tab.caption, {.size = 21}, {.at = item.centre()}), tab.activeColor};
}

void TabBar::select(Side side) {
  for (const Button& button : m_buttons) {
    // The active button is found by its address, so the loop must go by reference: a copy would
    // never match.
    const bool active = &button == &m_buttons[side];
    button.highlight->setVisible(active);
    button.caption->setColor(active ? button.activeColor : color::kWhite);
  }
}

}  // namespace screens
