/*
 * Draws the dice holder in one of three states: at rest, on turn with a time bar, or landing on a
 * face. Each starts from replaceHolder(), which clears the node, so nothing of the last state
 * remains. On the player's own turn the dice is a menu item whose tap stops the bar and reports
 * the click.
 */
#include "betting/panel_dice.h"

#include "app/app_shell.h"
#include "game/board/dice_frames.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/countdown.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace betting {

using namespace engine;
using SnakeLadder::kDiceScale;
using SnakeLadder::picture::kStillDice;

namespace {

constexpr Vec2 kOwnDiceOffset{15, 10};

ProgressTimer& addTurnBar(Node& holder, double start, double end) {
  Sprite& back =
      ui::addSprite(holder, SnakeLadder::picture::kTurnBarBack, {.at = holder.centre() - Vec2{0, 100}, .z = -1});
  ProgressTimer& bar =
      back.add(std::make_unique<ProgressTimer>(SnakeLadder::picture::kTurnBarFill, ProgressTimer::Type::kBar),
               {.at = back.centre() + Vec2{-6, 10}});
  // The bar gets the time left and the whole length: a turn of 20 seconds that is shown 5 seconds
  // late starts with 15 of 20.
  ui::runTimerBar(bar, SnakeLadder::timeUntil(end), Seconds(end - start));
  return bar;
}

void onMyTurnDiceClicked(MenuItem& dice, const Weak<>& hint, Node& bar) {
  // Disabled before anything else, so that one turn sends one click.
  dice.setEnabled(false);
  hint.remove();
  bar.stopAllActions();
  AppShell::getDelegate()->sendDiceClicked();
}

}  // namespace

Sprite& PanelDice::replaceHolder() {
  removeAllChildren();
  return ui::addSprite(*this, SnakeLadder::picture::kDiceHolder, {.scale = 0.5f});
}

Sprite& PanelDice::createEmptyDiceHolder() {
  Sprite& holder = replaceHolder();
  return ui::addSprite(holder, kStillDice, {.at = holder.centre(), .scale = kDiceScale});
}

void PanelDice::showTurn(bool mine, double start, double end) {
  Sprite& holder = replaceHolder();
  ProgressTimer& bar = addTurnBar(holder, start, end);
  if (!mine) {
    ui::addSprite(holder, kStillDice, {.at = holder.centre(), .scale = kDiceScale});
    ui::addSprite(holder, SnakeLadder::picture::kWaitingText, {.at = holder.centre(), .z = 1});
    return;
  }
  // The player's own dice is an item of the picture's own size, a little left of and below the holder's middle, and
  // shows the picture larger.
  auto face = std::make_unique<Sprite>(kStillDice);
  face->setScale(kDiceScale);
  MenuItem& dice = ui::addNode(holder).add(std::make_unique<MenuItem>(std::move(face), nullptr),
                                           {.at = holder.centre() - kOwnDiceOffset});
  dice.run(ui::shake());
  dice.run(ui::wobble());
  const Weak<> hint = ui::addSprite(holder, SnakeLadder::picture::kTapText, {.at = holder.centre(), .z = 1});
  // The handler can hold the bar by reference because dice and bar hang under the same holder and
  // go together when it is replaced.
  dice.setHandler([hint, &bar](MenuItem& item) { onMyTurnDiceClicked(item, hint, bar); });
}

void PanelDice::showRoll(int face) {
  Sprite& dice = createEmptyDiceHolder();
  if (SnakeLadder::isDiceValue(face)) dice.run(SnakeLadder::landingDice(face));
}

}  // namespace betting
