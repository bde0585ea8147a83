/*
 * Lists the bets on squares as rows with stake, expected return and a button, inside a sheet that
 * slides over the layer. setNumberList() fills in the bets, odds and unit; onEnter() then builds
 * the sheet, with the table last because its height comes from the header. A tap goes through
 * betPlaceCallback(), which refreshes the data from the table, sends the bet and hands back the
 * new stake for the row to show. backButton() drops the listeners and slides the sheet out, after
 * which the layer removes itself.
 */
#include "betting/infinite_number_bets.h"

#include <algorithm>

#include "app/app_shell.h"
#include "base/numbers.h"
#include "betting/figures.h"
#include "betting/look.h"
#include "betting/sliding_sheet.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/table_view.h"
#include "game/look.h"
#include "services/game_sound_manager.h"
#include "ui/modal_layer.h"
#include "ui/widgets.h"

using namespace betting;
using namespace engine;
using namespace engine::actions;
using VYN_Tasks::InfiniteModeNumberBet;

namespace {

constexpr const char* kTitle = "allNumberBets/VynLorba_all_bets_title.png";
constexpr const char* kHeaderPlate = "allNumberBets/VynLorba_yourbets_betswon_placeholder.png";
constexpr const char* kRowPlate = "allNumberBets/VynLorba_placeholder.png";
constexpr const char* kNumberPlate = "allNumberBets/VynLorba_number_placeholder.png";
constexpr const char* kOddsPlate = "allNumberBets/VynLorba_allbets_odds.png";
constexpr const char* kSeparator = "allNumberBets/VynLorba_column_separator.png";
constexpr const char* kRowButton = "allNumberBets/VynLorba_bet_button.png";

constexpr float kRowGap = 15;

// The number's plate stands a little below the middle of the row, which is taller than the row's plate.
void addSquareAndOdds(Node& plate, float rowHeight, int square, float odds) {
  // Anchored by its right edge at x = 10, the number's plate reaches only 10 units into the row's
  // plate and sticks out to its left.
  Sprite& numberPlate = ui::addSprite(plate, kNumberPlate, {.at = {10, rowHeight / 2 - 5}, .anchor = anchor::kRight});
  ui::addLabel(numberPlate, std::to_string(square), {.size = 60}, {.at = numberPlate.centre()});
  Sprite& oddsPlate =
      ui::addSprite(plate, kOddsPlate, {.at = plate.point(1, 0.5) + Vec2{4, -2}, .anchor = anchor::kRight});
  ui::addLabel(oddsPlate, oddsText(odds), {.size = 30, .color = color::kBlack}, {.at = oddsPlate.point(0.48, 0.4)});
}

// A coin and an empty label, at these shares of the plate's width.
Label& addAmount(Node& plate, double coinAt, double labelAt) {
  ui::addSprite(plate, picture::kCoin, {.at = plate.point(coinAt, 0.5), .anchor = anchor::kLeft});
  return ui::addLabel(plate, "", {.size = 30}, {.at = plate.point(labelAt, 0.5), .anchor = anchor::kLeft});
}

void showAmount(Label& label, std::int64_t amount) { label.setString(shortChips(amount)); }

void addRowButton(Node& cell, std::int64_t unit, MenuItem::Handler handler) {
  MenuItem& button = ui::addButton(cell, kRowButton, std::move(handler), {.z = 10});
  button.setPosition({cell.width() - 0.55 * button.width(), cell.height() / 2});
  ui::addSprite(button, picture::kCoin, {.at = button.point(0.08, 0.3), .anchor = anchor::kLeft});
  ui::addLabel(button, "BET", {.size = 30}, {.at = button.point(0.5, 0.7)});
  ui::addLabel(button, shortChips(unit), {.size = 23}, {.at = button.point(0.33, 0.3), .anchor = anchor::kLeft});
}

}  // namespace

std::unique_ptr<InfiniteNumberBets> InfiniteNumberBets::createLayer(float width, float height) {
  auto layer = std::make_unique<InfiniteNumberBets>();
  layer->setSize({width, height});
  return layer;
}

void InfiniteNumberBets::setNumberList(NumberBetList bets, const std::optional<SquareOdds>& odds, std::int64_t unit) {
  m_bets = std::move(bets);
  if (odds) m_odds = *odds;
  if (unit != 0) m_unit = unit;
}

// When ownNumberBets() has nothing to give, value_or() puts the present list back; the unit is
// passed through unchanged.
void InfiniteNumberBets::updateTable() { setNumberList(ownNumberBets().value_or(m_bets), squareOdds(), m_unit); }

void InfiniteNumberBets::onEnter() {
  keepTouchesOn(*this, m_background);
  ui::catchKeys(*this, "All number layer BACK", [this] { backButton(); });
  createBackground();
  createCrossButton();
  createTable(createHeaderItems());
  runEnterAnimation();
  AppShell::logAnalyticsEvent("All Number Layer opened for number bets");
}

void InfiniteNumberBets::createBackground() { m_background = addSheet(*this, visibleSize().width); }

void InfiniteNumberBets::createCrossButton() {
  ui::addButton(*m_background, SnakeLadder::picture::kCloseArrow, "", [this] { backButton(); },
                {.at = point(0, 0.5), .anchor = anchor::kLeft, .z = 10});
}

float InfiniteNumberBets::createHeaderItems() {
  Sprite& title = ui::addSprite(*m_background, kTitle);
  title.setPosition({width() / 2, height() - title.height() / 2 - 20});
  Sprite& plate = ui::addSprite(*m_background, kHeaderPlate);
  plate.setPosition({width() / 2, title.y() - 0.65 * plate.height()});
  ui::addLabel(plate, "YOUR BET ", {.size = 30}, {.at = plate.point(0.3, 0.5)});
  ui::addLabel(plate, "RETURNS ", {.size = 30}, {.at = plate.point(0.7, 0.5)});
  // Measured from the lower edge of the sheet, so it serves directly as the height of the table
  // below.
  return plate.boundingBox().bottom();
}

void InfiniteNumberBets::createTable(float height) {
  const Size rowSize{width(), pictureSize(kRowPlate).height + kRowGap};
  // The callbacks read m_bets when they are called, so a list replaced by updateTable() needs no
  // new table.
  TableView::Rows rows{
      .count = [this] { return static_cast<int>(m_bets.size()); },
      .cellSize = [rowSize](int) { return rowSize; },
      .fill = [this](Node& cell, int row) { fillRow(cell, m_bets[row]); },
  };
  m_background->add(std::make_unique<TableView>(Size{width(), height}, std::move(rows)));
}

void InfiniteNumberBets::fillRow(Node& cell, const InfiniteModeNumberBet& bet) {
  const int square = bet.number;
  Sprite& plate = ui::addSprite(cell, kRowPlate, {.at = cell.centre() - Vec2{15, 0}});
  addSquareAndOdds(plate, cell.height(), square, oddsOfSquare(m_odds, square));
  // The separator lies over a long stake.
  Label& stakeLabel = addAmount(plate, 0.055, 0.12);
  ui::addSprite(plate, kSeparator, {.at = plate.point(0.45, 0.5)});
  Label& returnsLabel = addAmount(plate, 0.5, 0.57);
  // The labels can be held by reference because they sit in the same cell as the button that uses
  // them. The square is copied instead of keeping the bet, which lies in m_bets and is gone once
  // updateTable() replaces that list.
  const auto showStake = [this, square, &stakeLabel, &returnsLabel](std::int64_t amount) {
    showAmount(stakeLabel, amount);
    // The odds are looked up at the time of the call, so after a tap the return follows what
    // updateTable() has just fetched.
    showAmount(returnsLabel, expectedReturn(amount, oddsOfSquare(m_odds, square)));
  };
  showStake(bet.amount);
  // The row does not wait for the server's echo.
  addRowButton(cell, m_unit, [this, square, showStake] {
    if (const std::optional<std::int64_t> stake = betPlaceCallback(square)) showStake(*stake);
  });
}

std::optional<std::int64_t> InfiniteNumberBets::betPlaceCallback(int square) {
  // Refreshing first makes the search and the sum use the table's latest stake: 500 there and a
  // unit of 50 give 550.
  updateTable();
  const auto bet = std::ranges::find(m_bets, square, &InfiniteModeNumberBet::number);
  if (bet == m_bets.end()) return std::nullopt;
  AppShell::logAnalyticsEvent("Number bet placed from All Number Layer");
  AppShell::getDelegate()->sendInfiniteModeBetUpdate(InfinteModeBetType::Number, m_unit, square);
  return base::saturatingAdd(bet->amount, m_unit);
}

void InfiniteNumberBets::backButton() {
  GameSoundManager::getInstance().playButtonSound();
  // With the key listener gone, a second press of the back key cannot start the exit again.
  removeKeyListener();
  removeTouchListener();
  runExitAnimation();
}

void InfiniteNumberBets::runEnterAnimation() { m_background->run(moveTo(kSlideTime, {0, 0})); }

void InfiniteNumberBets::runExitAnimation() {
  // An entry slide that is still running would pull the sheet towards 0 against the exit. The
  // layer goes in the last step of the sequence, so not before the sheet is out.
  m_background->stopAllActions();
  m_background->run(sequence(moveTo(kSlideTime, {visibleSize().width, 0}), call([this] { removeFromParent(); })));
}
