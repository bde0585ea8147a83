/*
 * Builds the bonus pop-up from the values set beforehand: a shaded board with a header, shop
 * buttons and a table with a row for each day. The table asks for its rows through callbacks that
 * read `m_bonus`, and `today` decides how each row looks and how far the list scrolls. Both shop
 * buttons check the connection, close the pop-up and then hand over to the shell.
 */
#include "screens/daily_bonus_layer.h"

#include <algorithm>

#include "app/scene_events.h"
#include "base/clock.h"
#include "engine/events.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/logic/reward_figures.h"
#include "services/game_helper.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace screens;
using namespace std::chrono_literals;

namespace {

constexpr int kRowsInView = 7;
constexpr int kCoinPictures = 6;
constexpr int kShadeOpacity = 200;
constexpr Color kDayColor{255, 239, 0};
constexpr Color kDimColor{102, 85, 0};

std::string pictureNamed(const std::string& name) { return "DailyBonus/VynLorba_dailybonus_" + name + ".png"; }

float tableHeight(const Node& board) { return board.height() - 100; }

}  // namespace

// The board comes first, as the steps after it hang their nodes on it or measure by it. The touch
// listener also needs `m_potHolder` from the header, and the scrolling needs the table. The event
// goes out last, when the whole pop-up stands.
void DailyBonusLayer::onEnter() {
  Node& shade = add(std::make_unique<ColorLayer>(color::kBlack, kShadeOpacity));
  m_board = &ui::addSprite(shade, pictureNamed("placeholder"), {.at = point(0.5, 0.475)});
  createHeaderLorba();
  createGetCoinsButtons();
  acceptTouchesOnPopUp();
  createReturnTimeLabel();
  createTable();
  setContentOffsetToPresentDay();
  events::dispatch(app::kSceneCreated, this);
}

void DailyBonusLayer::createHeaderLorba() {
  const Vec2 top = m_board->point(0.5, 1);
  m_potHolder = &ui::addSprite(*m_board, ui::picture::kPotStand, {.at = top, .anchor = {0.5, 0.35}, .z = 2});
  ui::addSprite(*m_potHolder, ui::picture::kPot, {.at = m_potHolder->centre() - Vec2{0, 10}});
  ui::addSprite(*m_board, pictureNamed("shine"), {.at = top, .z = -2});
  Node& title = ui::addSprite(*m_board, pictureNamed("title"), {.z = 1});
  // The title is placed only after it is made, because its own height sets the distance: one 50
  // high has its centre 40 below the board's top edge.
  title.setPosition(top - Vec2{0, 0.8 * title.height()});
}

void DailyBonusLayer::createGetCoinsButtons() {
  constexpr Size kFace{200, 70};
  constexpr ui::TextStyle kCaption{.size = 22};
  const bool offersFreeCoins = !m_offerMode.empty();
  // With both buttons, each stands 115 from the middle, which leaves 30 between faces 200 wide.
  // Without an offer mode the shift is 0 and BUY COINS stands in the middle.
  const Vec2 aside{offersFreeCoins ? 115 : 0, 0};
  if (offersFreeCoins) {
    ui::addButton(*m_board,
                  {.caption = "FREE COINS",
                   .size = kFace,
                   .picture = ui::picture::kLargeButton,
                   .pressedPicture = ui::pressedTwin(ui::picture::kLargeButton),
                   .style = kCaption,
                   .pressedStyle = kCaption},
                  [this] { freeChipsButtonSelector(); }, {.at = m_board->point(0.5, 0) - aside, .z = 5});
  }
  ui::addButton(
      *m_board,
      {.caption = "BUY COINS", .size = kFace, .style = kCaption, .pressedStyle = kCaption, .pressedOpacity = 150},
      [this] { buyChipsButtonSelector(); }, {.at = m_board->point(0.5, 0) + aside, .z = 5});
}

// Needs `m_board`, so it can be called only once `onEnter` has run.
void DailyBonusLayer::showCloseButton() {
  MenuItem& button = ui::addButton(*m_board, pictureNamed("close_button"), [this] { backButton(); }, {.z = 1});
  button.setPosition(m_board->point(1, 1) - Vec2{0.35 * button.width(), 0});
}

void DailyBonusLayer::acceptTouchesOnPopUp() {
  // The pot's stand rises above the board's top edge, so it is tested on its own; otherwise a
  // touch on its upper part would close the pop-up.
  setTouchListener({.began = [this](const Touch& touch) {
    if (m_board->containsWorldPoint(touch.location) || m_potHolder->containsWorldPoint(touch.location)) {
      engineLog(base::format("sprite began... x = %f, y = %f", touch.location.x, touch.location.y));
    } else {
      // Nothing after this reads the layer, which has just left its parent.
      removeFromParent();
    }
    return true;
  }});
}

void DailyBonusLayer::createReturnTimeLabel() {
  // The time is worked out once, when the pop-up opens; the label does not count down while it
  // stays open.
  const std::tm now = base::Clock::localDate();
  ui::addZelvoLabel(*this,
                    "Return in " + timeUntilNextDay(now.tm_hour, now.tm_min) + " Hours to claim your Daily Reward!",
                    {.size = 25, .color = kAmber, .font = ui::font::kBold}, {.at = {width() / 2, 35}});
}

// Seven rows share the table's height, each 2 shorter than its share. A board 520 high gives a
// table of 420 and rows of 58.
float DailyBonusLayer::rowHeight() const { return tableHeight(*m_board) / kRowsInView - 2; }

void DailyBonusLayer::createTable() {
  TableView::Rows rows{.count = [this] { return static_cast<int>(m_bonus.days.size()); },
                       .cellSize =
                           [this](int) {
                             return Size{m_board->width(), rowHeight()};
                           },
                       .fill = [this](Node& cell, int row) { fillCell(cell, row); }};
  m_table = &m_board->add(std::make_unique<TableView>(Size{m_board->width(), tableHeight(*m_board)}, std::move(rows)),
                          {.at = {0, 30}});
}

void DailyBonusLayer::setContentOffsetToPresentDay() {
  // How far the foot of today's row lies below the view. With rows of 58 and a table of 420, day
  // 10 gives 580 - 420 = 160, which puts that row at the lower edge. Day 7 gives -14, so the list
  // stays at its top.
  const float hidden = m_bonus.today * rowHeight() - m_table->height();
  if (hidden > 0) m_table->scrollTo(hidden, 0.15s);
}

// Rows count from 0 and days from 1, so the row whose index equals `today` is tomorrow's. With
// `today` at 3, rows 0 and 1 are marked as claimed, row 2 is bright without a mark, and row 3 is
// dim and carries the tomorrow label.
void DailyBonusLayer::fillCell(Node& cell, int row) const {
  const int day = row + 1;
  const bool later = day > m_bonus.today;
  const std::string dim = later ? "_inactive" : "";

  Node& content = ui::addSprite(cell, pictureNamed("content_placeholder" + dim), {.at = cell.centre() - Vec2{15, 7.5}});
  Node& dayHolder = ui::addSprite(content, pictureNamed("day_placeholder" + dim),
                                  {.at = {0, content.height() / 2 + 3}, .anchor = anchor::kLeft});
  // The coin pictures end at number 6, so day 9 shows the same one as day 6. A later day's name
  // takes the dim part before the number, as in "coin_inactive6".
  Node& coins = ui::addSprite(content, pictureNamed("coin" + dim + std::to_string(std::min(day, kCoinPictures))),
                              {.at = content.point(1, 0.5)});
  ui::addLabel(dayHolder, " DAY\n    " + std::to_string(day), {.size = 20, .color = later ? kDimColor : kDayColor},
               {.at = dayHolder.point(0.3, 0.64)});
  ui::addLabel(content, GameHelper::getChipsInShortFormat(m_bonus.days[row].amount),
               {.size = 38, .color = later ? kDimColor : color::kYellow, .font = ui::font::kBold},
               {.at = content.centre()});

  if (day < m_bonus.today) ui::addSprite(coins, pictureNamed("bonus_claimed"), {.at = coins.centre(), .scale = 0.8});
  if (row == m_bonus.today)
    ui::addSprite(dayHolder, pictureNamed("tomorrow_label"), {.at = dayHolder.centre() + Vec2{10, 0}});
}

void DailyBonusLayer::freeChipsButtonSelector() {
  // A refusal leaves the pop-up open beneath the retry dialog, so the player can press again.
  if (!requireOnline()) return;
  removeFromParent();
  AppShell::getChipsForFreePressed();
}

void DailyBonusLayer::buyChipsButtonSelector() {
  if (!requireOnline()) return;
  // Closed before the shop opens; the call that follows goes through the shell and uses no member.
  removeFromParent();
  shell().showShopScreen();
}
