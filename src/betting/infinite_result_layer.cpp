/*
 * Shows the ranked results of an endless round and lets the player go home or ask for the last
 * bets again. The constructor ranks the push into m_lines, from which the money panel, the totals,
 * the places, the wins table and the reload amount are drawn. onEnter() builds the screen and
 * passes the height at which the figures end on to the table, which takes the space below them.
 * Leaving the scene runs onExit(), which ends the game.
 */
#include "betting/infinite_result_layer.h"

#include <algorithm>

#include "app/app_shell.h"
#include "betting/figures.h"
#include "betting/look.h"
#include "betting/result_screen.h"
#include "betting/round_figures.h"
#include "game/game_play.h"
#include "services/game_sound_manager.h"
#include "ui/countdown.h"
#include "ui/widgets.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "infinite_Result/VynLorba_sessionstats_title.png";
constexpr const char* kReloadAmountBox = "infinite_Result/VynLorba_sessionstats_betbuttonamount_placeholder.png";

constexpr int kVeilOpacity = 200;
constexpr int kDisabledOpacity = 180;
// The caption stands a little below the middle of the button's face.
constexpr float kCaptionDrop = 5;

std::unique_ptr<NinePatch> reloadFace(const std::string& file, Size size, const ui::TextStyle& style,
                                      int opacity = kOpaque) {
  auto face = std::make_unique<NinePatch>(file, size);
  face->setOpacity(opacity);
  // The caption is given the face's opacity, so that both fade alike on the disabled face.
  ui::addLabel(*face, "Reload Bets", style, {.at = face->centre() - Vec2{0, kCaptionDrop}, .opacity = opacity});
  return face;
}

MenuItem& addReloadButton(Node& menu, Vec2 at, MenuItem::Handler handler) {
  constexpr ui::TextStyle kHeld{.size = 34, .color = color::kYellow};
  const Size box = pictureSize(kReloadAmountBox);
  const Size size{box.width, box.height * 1.3};
  const std::string pressed = ui::pressedTwin(betting::picture::kBetButton);
  MenuItem& button = menu.add(std::make_unique<MenuItem>(reloadFace(betting::picture::kBetButton, size, {.size = 32}),
                                                         reloadFace(pressed, size, kHeld), std::move(handler)),
                              {.at = at, .z = 1});
  // The disabled face is the pressed one at a lower opacity, so after a tap the button seems to
  // stay down, dimmed.
  button.setDisabledFace(reloadFace(pressed, size, kHeld, kDisabledOpacity));
  return button;
}

void addCountdown(Node& screen, int seconds) {
  const Label& caption =
      ui::addLabel(screen, "Next Round Starting In ", {.size = 30}, {.at = screen.point(0.5, 0.155) - Vec2{70, 0}});
  // The caption is placed by its middle, so half its width plus a gap of 3 leads to where the
  // number starts: 153 to the right for a caption 300 wide. The left anchor holds that start still
  // as the digits change.
  Label& count = ui::addLabel(screen, "", {.size = 30},
                              {.at = caption.position() + Vec2{caption.width() / 2 + 3, 0}, .anchor = anchor::kLeft});
  ui::startCountdown(count, seconds, " secs");
}

}  // namespace

std::unique_ptr<InfiniteResultLayer> InfiniteResultLayer::createLayer(const VYN_Tasks::WinnerInfoReceivedStruct& push,
                                                                      int nextRoundMillis) {
  return std::make_unique<InfiniteResultLayer>(push, nextRoundMillis);
}

InfiniteResultLayer::InfiniteResultLayer(const VYN_Tasks::WinnerInfoReceivedStruct& push, int nextRoundMillis)
    : ModalLayer("InfiniteResultLayer BACK"),
      m_lines(betting::rankRoundResult(push)),
      m_nextRoundMillis(nextRoundMillis) {}

void InfiniteResultLayer::onEnter() {
  AppShell::getDelegate()->removeInputDialog();
  createResultLayerBackground();
  createResultsText();
  const float figuresEnd = createPlayerPics();
  // createMenuButtons() puts Reload Bets in this node, so it must exist before that call.
  m_menu = ui::addNode(*this);
  createMenuButtons();
  createTable(figuresEnd);
  GameSoundManager::getInstance().playMainMenuBgMusic();
  betting::reportFirstResult();
}

void InfiniteResultLayer::onExit() { SnakeLadder::GamePlay::endGame(); }

// The pointer leads into m_lines and stays good because nothing changes that list after
// construction.
const VYN_Tasks::PlayerResultInfoStruct* InfiniteResultLayer::ownLine() const {
  const auto line =
      std::ranges::find(m_lines, AppShell::getDelegate()->getMyJidString(), &VYN_Tasks::PlayerResultInfoStruct::id);
  return line != m_lines.end() ? &*line : nullptr;
}

void InfiniteResultLayer::createResultLayerBackground() {
  add(std::make_unique<ColorLayer>(color::kBlack, kVeilOpacity));
}

void InfiniteResultLayer::createResultsText() {
  ui::addSprite(*this, kTitle, {.at = {width() / 2, height() - 10}, .anchor = anchor::kTop});
}

float InfiniteResultLayer::createPlayerPics() {
  // Cut to a whole number: a height of 810 gives 668.25 and so 668. The totals need the money
  // panel's lower edge and the places need the totals, which fixes the order of the calls.
  const float y = std::trunc(height() * 0.825f);
  const Node& money = betting::addMoneyPanel(*this, ownLine(), y);
  Node& totals = betting::addTotalsPanel(*this, m_lines, money.boundingBox().bottom());
  betting::addPlaces(*this, totals, m_lines, y);
  return totals.boundingBox().bottom();
}

void InfiniteResultLayer::createMenuButtons() {
  MenuItem& home = ui::addButton(ui::addNode(*this), betting::picture::kHomeButton, [this] { onHomeButtonClicked(); });
  home.setPosition({home.width() / 2, height() - home.height() / 2});
  // Whole seconds, cut off: 7900 milliseconds count down from 7.
  addCountdown(*this, m_nextRoundMillis / 1000);

  MenuItem& reload =
      addReloadButton(*m_menu, point(0.5, 0.1), [this](MenuItem& button) { onReloadBetsClicked(button); });
  Sprite& box = ui::addSprite(reload, kReloadAmountBox, {.at = {reload.width() / 2, 10}, .anchor = anchor::kTop});
  // Without a line for the player the amount box stays empty, but the button is still there to
  // tap.
  if (const VYN_Tasks::PlayerResultInfoStruct* const own = ownLine()) {
    ui::addLabel(box, betting::shortChips(own->chips_for_reload), {.size = 35}, {.at = box.point(0.5, 0.4)});
  }
}

void InfiniteResultLayer::createTable(float top) { betting::addWinsTable(*this, m_lines, height() * 0.18f, top); }

void InfiniteResultLayer::onHomeButtonClicked() { betting::leaveToMainMenu(); }

void InfiniteResultLayer::onReloadBetsClicked(MenuItem& button) {
  AppShell::getDelegate()->sendInfiniteModeBetUpdate(SnakeLadder::InfinteModeBetType::Reload, 0, 0);
  AppShell::logAnalyticsEvent("Reload Bets selected from Satta Mode Result Layer");
  // One tap sends one request, as nothing here enables the button again.
  button.setEnabled(false);
}
