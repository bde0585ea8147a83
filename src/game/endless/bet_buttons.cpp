#include "game/endless/bet_buttons.h"

#include "engine/actions.h"
#include "game/endless/bet_kinds.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;
using Kind = InfinteModeBetType;

namespace {

constexpr int kOpacity = 204;
constexpr Seconds kSlideTime = 0.1s;
constexpr int kSlide = 1;
constexpr int kPulse = 2;

Label& addStakeLabel(Node& button) { return ui::addLabel(button, "", {.size = 22}, {.at = button.point(0.65, 0.19)}); }

}  // namespace

void BetButtons::build(const std::map<Kind, MenuItem::Handler>& onTap) {
  m_arrow = &ui::addButton(m_layer, picture::kCloseArrow, "", &infiniteBettingLayerButtonPressed,
                           {.at = m_layer.point(0, 0.5), .anchor = anchor::kLeft, .visible = false});
  for (const Kind kind : kBetKinds) {
    MenuItem& item = ui::addButton(m_layer, lookOf(kind).button, lookOf(kind).pressedButton, onTap.at(kind),
                                   {.at = homeOf(kind), .anchor = anchor::kRight, .opacity = kOpacity});
    m_buttons[kind] = {
        &item, &addStakeLabel(item),
        &ui::addSprite(item, "Table_Selection_Screen/lock.png", {.at = item.point(0.6, 0.65), .visible = false})};
    updateStake(kind);
  }
  changeInfiniteBetButtonsState();
}

Vec2 BetButtons::homeOf(Kind kind) const { return m_layer.point(1, lookOf(kind).buttonHeight); }

Vec2 BetButtons::offScreen(Kind kind) const { return homeOf(kind) + Vec2{button(kind).width(), 0}; }

void BetButtons::showSideMenuButtons() {
  if (std::exchange(m_shown, true)) return;
  for (const auto& [kind, button] : m_buttons) {
    button.item->stopActions(kSlide);
    button.item->setVisible(true);
    button.item->run(moveTo(kSlideTime, homeOf(kind)), kSlide);
  }
}

void BetButtons::hideSideMenuButtons() {
  if (!std::exchange(m_shown, false)) return;
  for (const auto& [kind, button] : m_buttons) {
    button.item->stopActions(kSlide);
    button.item->run(sequence(moveTo(kSlideTime, offScreen(kind)), hide()), kSlide);
  }
}

void BetButtons::updateStake(Kind kind) { m_buttons.at(kind).stake->setString(shortChips(myStake(kind))); }

void BetButtons::changeInfiniteBetButtonsState() {
  const VYN_Tasks::PlayerInfoStruct* const seat = mySeat();
  if (!seat) return;
  for (const auto& [kind, button] : m_buttons) {
    const BetLook& look = lookOf(kind);
    const std::string& status = seat->*look.seatStatus;
    const bool isActive = status == "active";
    button.item->setNormalFace(std::make_unique<Sprite>(isActive ? look.button : look.pressedButton));
    button.item->setOpacity(kOpacity);
    button.stake->setVisible(isActive);
    button.lock->setVisible(!isActive && status != "inactive");
  }
}

void BetButtons::setPulsing(bool pulsing) {
  for (const auto& [kind, button] : m_buttons) {
    button.item->stopActions(kPulse);
    button.item->setScale(1);
    if (pulsing) button.item->run(forever(ui::scaleSteps({{0.5s, 1.1}, {0.2s, 1}})), kPulse);
  }
}

void BetButtons::setStatusBettingPanelButton(bool enabled) {
  if (m_arrow) m_arrow->setEnabled(enabled);
}

Node& BetButtons::addStandIn(Kind kind) {
  Sprite& copy = ui::addSprite(m_layer, lookOf(kind).button, {.at = homeOf(kind), .anchor = anchor::kRight});
  addStakeLabel(copy).setString(m_buttons.at(kind).stake->text());
  return copy;
}

}  // namespace SnakeLadder
