/*
 * Takes a winner push through two stages on one layer. onEnter() starts a sequence that shows the
 * celebration and later calls showRanking(), which clears it away and builds the background,
 * buttons, title and table. The sequence starts only while a GameScene is the director's content;
 * otherwise neither stage runs. Both showRanking() and onExit() call endBoard(), and m_boardEnded
 * lets just the first of them through.
 */
#include "betting/result_layer.h"

#include <utility>

#include "app/app_shell.h"
#include "betting/look.h"
#include "betting/result_screen.h"
#include "betting/result_table.h"
#include "betting/winner_layer.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "game/game_play.h"
#include "game/game_scene.h"
#include "game/model/vyn_game.h"
#include "screens/main_menu_scene.h"
#include "services/game_sound_manager.h"
#include "ui/countdown.h"
#include "ui/modal_layer.h"
#include "ui/style.h"
#include "ui/widgets.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kTitle = "Results_Screen/VynLorba_result_title.png";

constexpr Seconds kCelebration = 10s;
// Above everything that the screen shows.
constexpr int kCelebrationZ = 1000000;
// The caption stands a little below the middle of the button.
constexpr float kCaptionDrop = 5;

// A face is the picture at its scale, with the caption on it; the button is the picture's own size all the same.
std::unique_ptr<Node> newTableFace(const std::string& file, float scale, const ui::TextStyle& style) {
  auto face = std::make_unique<Sprite>(file);
  face->setScale(scale);
  ui::addLabel(*face, "NEW TABLE", style, {.at = face->centre() - Vec2{0, kCaptionDrop}});
  return face;
}

}  // namespace

std::unique_ptr<ResultLayer> ResultLayer::createLayer(const VYN_Tasks::WinnerInfoReceivedStruct& push,
                                                      int rejoinMillis) {
  const VYNGame* const table = AppShell::getDelegate()->getGameObject();
  // Without a current game the seats are an empty list, and the celebration has to do with the
  // push alone.
  return std::make_unique<ResultLayer>(push, table ? table->getPlayers() : WinnerLayer::Seats(), rejoinMillis);
}

ResultLayer::ResultLayer(VYN_Tasks::WinnerInfoReceivedStruct push, std::vector<VYN_Tasks::PlayerInfoStruct> seats,
                         int rejoinMillis)
    : m_push(std::move(push)), m_seats(std::move(seats)), m_rejoinMillis(rejoinMillis) {}

void ResultLayer::onEnter() {
  swallowTouches();
  if (director().content<GameScene>()) {
    const auto celebrate = [this] {
      m_celebration = add(WinnerLayer::createLayer(m_seats, m_push), {.z = kCelebrationZ});
    };
    run(sequence(call(celebrate), delay(kCelebration), call([this] { showRanking(); })));
  }
  // Reported on entry, without waiting for the ranking, and also when no sequence was started.
  betting::reportFirstResult();
}

void ResultLayer::onExit() { endBoard(); }

// Once only: by the time this screen leaves, the controller may be the next game's.
void ResultLayer::endBoard() {
  // The flag is set before endGame() runs, so even a call that came back here from within it would
  // do nothing.
  if (!std::exchange(m_boardEnded, true)) SnakeLadder::GamePlay::endGame();
}

void ResultLayer::showRanking() {
  AppShell::getDelegate()->removeInputDialog();
  m_celebration.remove();
  endBoard();
  // This node must exist before createMenuButtons(), which adds the NEW TABLE button to it.
  m_buttons = ui::addNode(*this);
  createResultLayerBackground();
  createMenuButtons();
  createResultsText();
  createTable();
  GameSoundManager::getInstance().playMainMenuBgMusic();
  // Keys are caught only from here on, so this layer does not take the back key as a way home
  // during the celebration.
  ui::catchKeys(*this, "ResultLayer BACK", [this] { onHomeButtonClicked(); });
}

// Added after m_buttons, the background would cover it; z -1 keeps it beneath.
void ResultLayer::createResultLayerBackground() { ui::addBackground(*this, ui::picture::kScreenBackground, {.z = -1}); }

void ResultLayer::createMenuButtons() {
  ui::addCornerButton(
      *this, [this] { onHomeButtonClicked(); }, {}, betting::picture::kHomeButton);

  Sprite& box = ui::addSprite(*this, ui::picture::kFooterPanel, {.at = point(0.35, 0.05)});
  const Label& caption =
      ui::addLabel(box, "REJOINING IN: ", {.size = 26}, {.at = {15, box.height() / 2}, .anchor = anchor::kLeft});
  m_countdown = ui::addLabel(box, "", {.size = 26, .font = "fonts/arial.ttf"},
                             {.at = caption.position() + Vec2{caption.width() + 3, 0}, .anchor = anchor::kLeft});
  // The whole-number division drops the rest of a second: 15500 ms starts the countdown at 15.
  ui::startCountdown(*m_countdown, m_rejoinMillis / 1000, " secs");

  // The caption is scaled along with its face, so the two sizes nearly agree: 32 at 0.7 shows at
  // about 22, and 30 at 0.755 at about 23. The pressed button therefore grows by some 8 percent
  // while its text hardly changes.
  m_buttons->add(std::make_unique<MenuItem>(newTableFace(ui::picture::kLargeButton, 0.7f, {.size = 32}),
                                            newTableFace(ui::pressedTwin(ui::picture::kLargeButton), 0.755f,
                                                         {.size = 30, .color = color::kYellow}),
                                            [this](MenuItem& button) { onNewTableClicked(button); }),
                 {.at = box.position() + Vec2{box.width() / 2 - 10, 13}, .anchor = anchor::kLeft});
}

void ResultLayer::createResultsText() {
  ui::addSprite(*this, kTitle, {.at = {width() / 2, height() - 10}, .anchor = anchor::kTop});
}

void ResultLayer::createTable() {
  // The list covers the height from 0.165 to 0.865 of the screen, which leaves the top for the
  // title and the bottom for the rejoin box.
  add(std::make_unique<betting::ResultTable>(Size{width(), 0.7 * height()}, betting::rankGameResult(m_push)),
      {.at = point(0, 0.165)});
}

void ResultLayer::onHomeButtonClicked() { betting::leaveToMainMenu(); }

void ResultLayer::onNewTableClicked(MenuItem& button) {
  betting::leaveTable();
  // The handle is weak, hence the test. The countdown is halted because the player has just left
  // the table it was counting for.
  if (m_countdown) m_countdown->unscheduleAll();
  // Keeps a second tap from sending another leave and replacing the scene twice.
  button.setEnabled(false);
  AppShell::logAnalyticsEvent("Result: Restart New Game");
  director().replaceScene(MainMenuScene::createSceneWithTableSelectionLayer());
}
