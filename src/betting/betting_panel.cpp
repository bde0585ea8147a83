/*
 * Builds the sliding panel when it enters the stage, then hands the board's events on to the
 * profiles, the dice and the rows. The panel reaches these parts through weak handles, and the
 * background's handle doubles as the sign that they exist. Leaving detaches the listeners and
 * slides the background out. To open the panel again, updateUI has to restore the input and
 * runEnterAnimation the picture, as neither does the other's work.
 */
#include "betting/betting_panel.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "betting/bet_rows.h"
#include "betting/infinite_number_bets.h"
#include "betting/look.h"
#include "betting/panel_dice.h"
#include "betting/panel_profiles.h"
#include "betting/sliding_sheet.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "game/game_play.h"
#include "game/look.h"
#include "services/game_sound_manager.h"
#include "ui/modal_layer.h"
#include "ui/widgets.h"

using namespace betting;
using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kStrip = "bettingPanel/VynLorba_newbetting_bottom_panel.png";
constexpr const char* kTotalPlate = "bettingPanel/VynLorba_newbetting_bottom_text_placeholder.png";

constexpr float kStripHeight = 200;
constexpr int kAboveRowsZ = 10;
constexpr int kNumberListZ = 10000;

std::unique_ptr<Sprite> closeArrow(float scale) {
  auto arrow = std::make_unique<Sprite>(SnakeLadder::picture::kCloseArrow);
  arrow->setFlippedX(true);
  arrow->setScale(scale);
  return arrow;
}

Action enableBoardButton() {
  // This is the last step of both slides. A slide that is cut off loses it, but the slide that
  // replaces it brings its own.
  return call([] { SnakeLadder::GamePlay::getInstance().setStatusBettingPanelButton(true); });
}

Label& addTotal(Node& strip, Vec2 corner) {
  // The corner serves both as the place on the strip and as the plate's anchor, so the plate fits
  // exactly into it.
  Sprite& plate = ui::addSprite(strip, kTotalPlate, {.at = strip.point(corner.x, corner.y), .anchor = corner});
  plate.setFlippedX(corner == anchor::kTopRight);
  return ui::addLabel(plate, "0", {.size = 23}, {.at = plate.centre()});
}

}  // namespace

std::unique_ptr<BettingPanel> BettingPanel::createLayer(float width, float height) {
  auto panel = std::make_unique<BettingPanel>();
  // Just the size is set here, since onEnter needs it to lay out the children.
  panel->setSize({width, height});
  return panel;
}

void BettingPanel::onEnter() {
  keepTouchesOn(*this, m_background);
  const auto openList = [this](NumberBetList bets, std::int64_t unit) {
    auto list = InfiniteNumberBets::createLayer(width(), height());
    // The odds are read when the list opens, so they may be newer than those the rows were built
    // with.
    list->setNumberList(std::move(bets), squareOdds(), unit);
    add(std::move(list), {.z = kNumberListZ});
  };
  auto rows = std::make_unique<BetRows>(Size{width(), height() - kStripHeight}, openList);
  // This has to come before the cross button, the profiles and the dice, which hang on the two
  // nodes that it makes.
  createBackground();
  createCrossButton();
  m_profiles = m_strip->add(std::make_unique<PanelProfiles>(width()), {.z = 1});
  // Done while the rows are still off the stage: the square is then just stored, and no cells are
  // built for it. The profiles must exist by now, and m_rows is still empty, hence the argument.
  updateImages(*rows);
  // The rows fill what the strip leaves: in a panel 800 high they are 600 high and begin at 200.
  m_rows = m_background->add(std::move(rows), {.at = {0, kStripHeight}});
  m_dice = m_strip->add(std::make_unique<PanelDice>(), {.at = m_strip->centre()});
  catchKeys();
  runEnterAnimation();
  AppShell::logAnalyticsEvent("Betting Panel opened for All Bets");
}

void BettingPanel::createBackground() {
  // It starts one screen width to the left, where the exit slide also leaves it.
  m_background = addSheet(*this, -visibleSize().width);
  m_strip = ui::addNinePatch(*m_background, kStrip, {visibleSize().width, kStripHeight},
                             {.at = point(0.5, 0), .anchor = anchor::kBottom, .z = kAboveRowsZ});
}

void BettingPanel::createCrossButton() {
  m_background->add(std::make_unique<MenuItem>(closeArrow(1), closeArrow(0.9f), [this] { backButton(); }),
                    {.at = {width(), visibleSize().height / 2}, .anchor = anchor::kRight, .z = kAboveRowsZ});
}

void BettingPanel::catchKeys() {
  ui::catchKeys(*this, "Betting Layer BACK", [this] { backButton(); });
}

// A node has one listener of each kind, so these replace any that are attached.
void BettingPanel::updateUI() {
  if (!isBuilt()) return;
  keepTouchesOn(*this, m_background);
  catchKeys();
  updateInfo();
}

void BettingPanel::backButton() {
  GameSoundManager::getInstance().playButtonSound();
  // The listeners go before the slide starts, so the leaving panel no longer catches keys.
  // updateUI attaches them again.
  removeKeyListener();
  removeTouchListener();
  runExitAnimation();
}

void BettingPanel::runEnterAnimation() {
  if (!isBuilt()) return;
  setVisible(true);
  // Stopping an exit also drops its hiding step, so a panel that is reopened halfway stays visible
  // and turns back from where it is.
  m_background->stopAllActions();
  m_background->run(sequence(moveTo(kSlideTime, {0, 0}), enableBoardButton()));
}

void BettingPanel::runExitAnimation() {
  if (!isBuilt()) return;
  m_background->stopAllActions();
  // Hiding comes after the move, or the panel would vanish without sliding.
  m_background->run(sequence(moveTo(kSlideTime, {-visibleSize().width, 0}), call([this] { setVisible(false); }),
                             enableBoardButton()));
}

void BettingPanel::updateImages() {
  if (isBuilt()) updateImages(*m_rows);
}

void BettingPanel::updateImages(BetRows& rows) {
  m_profiles->updateImages();
  // This also runs when a player joins or leaves, and sets the chosen number back to the local
  // player's square. Without a seat the choice stays as it is.
  if (const auto seat = ownSeat()) rows.chooseSquare(base::toInt(seat->position));
}

void BettingPanel::updateInfo() {
  if (isBuilt()) m_profiles->updateInfo();
}

void BettingPanel::updateAvatarForID() {
  if (isBuilt()) m_profiles->updateAvatars();
}

void BettingPanel::onPlayerTurnReceived(const std::string& playerId, bool mine, double start, double end) {
  if (!isBuilt()) return;
  m_profiles->animatePlayerProfileOnTurn(playerId);
  m_dice->showTurn(mine, start, end);
}

void BettingPanel::updateDiceNumber(int face) {
  if (!isBuilt()) return;
  m_profiles->stopAnimatingPlayerProfileOnTurn();
  m_dice->showRoll(face);
}

void BettingPanel::onInfiniteModeBidUpdateReceived(const VYN_Tasks::InfiniteModeBetUpdate& update) {
  if (!isBuilt()) return;
  updateInfo();
  m_rows->showBet(update);
}

void BettingPanel::onInfiniteModeOddsUpdateReceived() {
  if (isBuilt()) m_rows->setBettingInfoList();
}

void BettingPanel::animationFuncInfiniteModeBetWins(SnakeLadder::playerColor color, InfinteModeBetType kind,
                                                    std::int64_t) {
  const auto seat = ownSeat();
  // The wins of other colours are passed over, as the pulse is for the local player's own bet.
  if (isBuilt() && seat && SnakeLadder::colorOfSeat(seat->playercolor) == color) m_rows->showPayout(kind);
}

void BettingPanel::createBetsInfoLabel() {
  // The first label stands for both, so a second call adds nothing.
  if (!isBuilt() || m_totalBet) return;
  m_totalBet = addTotal(*m_strip, anchor::kTopLeft);
  m_totalReturns = addTotal(*m_strip, anchor::kTopRight);
}

void BettingPanel::updateBetAndWonInfo() {
  // A label can exist only on a built panel, so this test covers the rows' handle as well. With an
  // empty list the old texts stay.
  if (!m_totalBet || m_rows->rows().empty()) return;
  m_totalBet->setString(std::to_string(m_rows->rows().back().bet));
  m_totalReturns->setString(std::to_string(m_rows->rows().back().returns));
}
