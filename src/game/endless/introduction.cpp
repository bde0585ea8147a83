/*
 * Leads a newcomer through the endless mode in steps: a welcome, a finger at the bet buttons, a
 * finger on the number board and a short text for a kind of bet. Each step hangs on a flag in the
 * table model, which isDue() reads and take() reads and clears. setIsFirstTimeInfiniteMode() has
 * to come before begin(), and begin() before the tutorial texts, because it builds their panel.
 */
#include "game/endless/introduction.h"

#include "engine/actions.h"
#include "game/board/stage.h"
#include "game/endless/bet_buttons.h"
#include "game/endless/bet_kinds.h"
#include "game/game_play.h"
#include "game/look.h"
#include "ui/motions.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

// A panel as wide as the layer and centred here clears the right edge by half a width: on a layer
// 640 wide the centre lies at 1280 and the left edge at 960.
Vec2 offScreen(const Node& layer) { return layer.point(2, 0.5); }

// As wide as the screen, and waiting to the right of it.
Node& addPanel(Node& layer, const char* file, float height) {
  return ui::addNinePatch(layer, file, {layer.width(), height}, {.at = offScreen(layer), .anchor = anchor::kCentre});
}

Action slideThrough(const Node& layer) {
  return sequence(moveTo(0.3s, layer.centre()), delay(6s), moveTo(0.3s, offScreen(layer)));
}

}  // namespace

// Only looks, and leaves the flag set. The pointer is null without a table model, and then no step
// is due.
bool Introduction::isDue(Step step) const {
  const OneTimeAnimations* const steps = GamePlay::getOneTimeAnimationsStruc();
  return m_isFirstTime && steps && steps->*step;
}

// The flag is cleared only if the step was due; std::exchange hands back the old value, so a
// second call gives false.
bool Introduction::take(Step step) const {
  return isDue(step) && std::exchange(GamePlay::getOneTimeAnimationsStruc()->*step, false);
}

void Introduction::begin() {
  if (!m_isFirstTime) return;
  if (take(&OneTimeAnimations::welcome)) showWelcome();
  // Asked with isDue() and not take(): the hint stays due until a button is tapped, so a board
  // built again before that shows the finger once more.
  if (isDue(&OneTimeAnimations::betButtonsHint)) {
    m_buttons.startPulsing();
    m_buttonFinger = ui::addSprite(m_stage.board(), "bettingPanel/finger_for_newbets.png",
                                   {.at = m_stage.board().point(0.85, 0.5), .anchor = anchor::kRight});
    m_buttonFinger->run(forever(ui::moveSteps({{0.3s, {-10, 0}}, {0.2s, {10, 0}}})));
  }
  // Built for each newcomer, even if no hint is due. The panel waits off screen until a kind of
  // bet calls for it.
  createOnBoardingTutorial();
}

void Introduction::showWelcome() {
  Node& panel = addPanel(m_stage.layer(), ui::picture::kDialogPanel, 200);
  ui::addLabel(panel, "Welcome to Endless Mode", {.size = 35}, {.at = panel.point(0.5, 0.75)});
  ui::addLabel(panel, "The Game ends when any of the player get Bitten by Snake",
               {.size = 35, .align = HAlign::kCentre, .width = panel.width() - 10, .lineSpacing = 10},
               {.at = panel.point(0.5, 0.3)});
  // The side buttons are hidden for the 6.6 seconds of the slide: 0.3 in, 6 at rest, 0.3 out.
  m_buttons.hideSideMenuButtons();
  // It stays out of sight afterwards, with the board.
  panel.run(sequence(slideThrough(m_stage.layer()), call([this] { m_buttons.showSideMenuButtons(); })));
}

void Introduction::onBetButtonTapped() {
  if (!m_isFirstTime) return;
  m_buttons.stopAllActions();
  m_buttonFinger.remove();
  take(&OneTimeAnimations::betButtonsHint);
}

void Introduction::onNumberBoardOpened(Node& numberBoard) {
  if (!isDue(&OneTimeAnimations::numberBoardHint)) return;
  m_squareFinger = ui::addSprite(numberBoard, "bettingPanel/finger_for_onboarding.png",
                                 {.at = numberBoard.point(0.4, 0.74), .z = 2});
  m_squareFinger->run(forever(ui::moveSteps({{0.2s, {0, 10}}, {0.2s, {0, -10}}})));
}

void Introduction::onSquareTapped() {
  take(&OneTimeAnimations::numberBoardHint);
  m_squareFinger.remove();
}

void Introduction::createOnBoardingTutorial() {
  Node& panel = addPanel(m_stage.layer(), picture::kPlate, 150);
  m_tutorial = &panel;
  m_tutorialText = &ui::addLabel(panel, "", {.size = 28, .width = panel.width() * 0.7f},
                                 {.at = panel.point(0.25, 0.5), .anchor = anchor::kLeft});
  m_tutorialIcon = &panel.add(std::make_unique<Sprite>(), {.at = {20, panel.height() / 2}, .anchor = anchor::kLeft});
}

// The panel is tested first, so that a call without one does not use up the step. take() then lets
// each tutorial flag through once, and later bets of that kind change nothing.
void Introduction::setTypeOfOnBoardingTutorial(InfinteModeBetType kind) {
  const BetLook& look = lookOf(kind);
  if (!m_tutorial || !take(look.tutorialDue)) return;
  m_tutorialIcon->setFrame(SpriteFrame::load(look.tutorialIcon));
  m_tutorialText->setString(look.tutorialText);
  m_tutorial->run(slideThrough(m_stage.layer()));
}

}  // namespace SnakeLadder
