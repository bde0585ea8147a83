/*
 * Creates the bet buttons and the arrow, slides them in and out, and redraws their faces, stakes
 * and locks from the table model. build must come first, since the other methods look the buttons
 * up in m_buttons. m_shown records the direction last asked for, so repeated calls do not restart
 * a slide. Slides carry their own tag, which lets a new slide replace an old one without stopping
 * a pulse.
 */
#include "game/endless/bet_buttons.h"

#include <utility>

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

Label& addStakeLabel(Node& button) { return ui::addLabel(button, "", {.size = 22}, {.at = button.point(0.65, 0.19)}); }

}  // namespace

void BetButtons::build(const std::map<Kind, MenuItem::Handler>& onTap) {
  m_arrow = &ui::addButton(m_layer, picture::kCloseArrow, "", &infiniteBettingLayerButtonPressed,
                           {.at = arrowHome(), .anchor = anchor::kLeft, .visible = false});
  for (const Kind kind : {Kind::Number, Kind::Ladder, Kind::Goti}) {
    // onTap must hold a handler for each of the three kinds, as at() throws for a missing one.
    MenuItem& item = ui::addButton(m_layer, lookOf(kind).button, lookOf(kind).pressedButton, onTap.at(kind),
                                   {.at = homeOf(kind), .anchor = anchor::kRight, .opacity = kOpacity});
    // Has to be stored before updateStake, which finds the label through m_buttons.
    m_buttons[kind] = {&item, &addStakeLabel(item)};
    updateStake(kind);
  }
  changeInfiniteBetButtonsState();
}

Vec2 BetButtons::homeOf(Kind kind) const { return m_layer.point(1, lookOf(kind).buttonHeight); }

// One button width to the right of home. Buttons are anchored at their right edge, so this puts
// them just beyond the screen.
Vec2 BetButtons::offScreen(Kind kind) const { return homeOf(kind) + Vec2{button(kind).width(), 0}; }

Vec2 BetButtons::arrowHome() const { return m_layer.point(0, 0.5); }

Vec2 BetButtons::arrowAway() const { return arrowHome() - Vec2{m_arrow->width(), 0}; }

// A slide that is under way gives way to the newer one. The arrow comes back hidden.
void BetButtons::showSideMenuButtons() {
  // m_arrow is tested first so that a call before build leaves m_shown true, matching the buttons
  // that build puts in view. The first call after build therefore does nothing either.
  if (!m_arrow || std::exchange(m_shown, true)) return;
  for (const auto& [kind, button] : m_buttons) {
    // Also cancels the hide() at the end of an unfinished outward slide, which would otherwise
    // make the button vanish after it came back.
    button.item->stopActions(kSlide);
    button.item->apply({.at = offScreen(kind), .visible = true});
    button.item->run(moveTo(kSlideTime, homeOf(kind)), kSlide);
  }
  m_arrow->stopActions(kSlide);
  m_arrow->apply({.at = arrowAway(), .visible = false});
  m_arrow->run(moveTo(kSlideTime, arrowHome()), kSlide);
}

// Each button waits hidden in its place.
void BetButtons::hideSideMenuButtons() {
  if (!m_arrow || !std::exchange(m_shown, false)) return;
  for (const auto& [kind, button] : m_buttons) {
    button.item->stopActions(kSlide);
    // The button returns home only after hide(), so the jump is not seen.
    button.item->run(sequence(moveTo(kSlideTime, offScreen(kind)), hide(), place(homeOf(kind))), kSlide);
  }
  m_arrow->stopActions(kSlide);
  m_arrow->run(sequence(moveTo(kSlideTime, arrowAway()), hide(), place(arrowHome())), kSlide);
}

void BetButtons::updateStake(Kind kind) { m_buttons.at(kind).stake->setString(shortChips(myStake(kind))); }

// A new picture lies over whatever the button carried: an active button gets a new stake on top, a locked one a new
// lock, and an inactive one shows its stake only through the picture. A lock that the new faces cover goes, so that
// rounds of closed bets do not pile up locks that nobody sees.
void BetButtons::changeInfiniteBetButtonsState() {
  const VYN_Tasks::PlayerInfoStruct* const seat = mySeat();
  if (!seat) return;
  for (auto& [kind, button] : m_buttons) {
    const BetLook& look = lookOf(kind);
    const std::string& status = seat->*look.seatStatus;
    // "active" gives the normal picture and a fresh stake, "inactive" the pressed picture alone.
    // Any other status, even an empty one, gives the pressed picture with a lock.
    const bool isActive = status == "active";
    MenuItem& item = *button.item;
    item.setNormalFace(std::make_unique<Sprite>(isActive ? look.button : look.pressedButton));
    item.setPressedFace(std::make_unique<Sprite>(look.pressedButton));
    // The z value stays the same. The call is made for the order among siblings, to bring the new
    // faces above the old stake and lock.
    for (Node* const face : {item.normalFace(), item.pressedFace()}) face->setZ(face->z());
    item.setOpacity(kOpacity);
    if (isActive) {
      // Copied before the label is removed, because the text has no other source in this method.
      const std::string stake = button.stake->text();
      button.stake->removeFromParent();
      button.stake = &addStakeLabel(item);
      button.stake->setString(stake);
    }
    if (button.lock) std::exchange(button.lock, nullptr)->removeFromParent();
    if (!isActive && status != "inactive")
      button.lock = &ui::addSprite(item, picture::kLock, {.at = item.point(0.6, 0.65)});
  }
}

// Needs build to have run, since all() lists the arrow unchecked. The pulse repeats every 0.7 s
// until stopAllActions.
void BetButtons::startPulsing() {
  for (MenuItem* const item : all()) item->run(forever(ui::scaleSteps({{0.5s, 1.1}, {0.2s, 1}})));
}

void BetButtons::stopAllActions() {
  // Ends slides as well as pulses, including a hide() step that has not been reached.
  for (MenuItem* const item : all()) item->stopAllActions();
}

std::vector<MenuItem*> BetButtons::all() const {
  std::vector<MenuItem*> items{m_arrow};
  for (const auto& [kind, button] : m_buttons) items.push_back(button.item);
  return items;
}

void BetButtons::setStatusBettingPanelButton(bool enabled) {
  if (m_arrow) m_arrow->setEnabled(enabled);
}

// The copy is not entered in m_buttons, so slides and status changes pass it by. The caller has to
// remove it.
Node& BetButtons::addStandIn(Kind kind) {
  Sprite& copy = ui::addSprite(m_layer, lookOf(kind).button, {.at = homeOf(kind), .anchor = anchor::kRight});
  addStakeLabel(copy).setString(m_buttons.at(kind).stake->text());
  return copy;
}

}  // namespace SnakeLadder
