/*
 * Keeps the data of the betting rows and builds the table's cells from it. New rows, odds, squares
 * or bets are stored first, and a reload then fills the cells again if the list is on stage. Taps
 * go out through the app's delegate, while showBet brings the resulting amounts back in. The cells
 * own their nodes, so labels and icons are held weakly here and replaced whenever their row is
 * filled.
 */
#include "betting/bet_rows.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "betting/bet_row_parts.h"
#include "betting/figures.h"
#include "engine/actions.h"
#include "ui/motions.h"

namespace betting {

using namespace engine;
using namespace engine::actions;

namespace {

// The first row is the taller one, for its picker.
constexpr double kFirstRowShare = 0.475;
constexpr double kRowShare = 0.33;

// Ends at scale 1, so the node has its usual size again after 0.4 seconds.
Action nudge(float peak) { return ui::scaleSteps({{0.1s, 0.9}, {0.1s, 1}, {0.1s, peak}, {0.1s, 1}}); }

}  // namespace

BetRows::BetRows(Size size, OpenList openList)
    : TableView(size, {
                          .count = [this] { return static_cast<int>(m_rows.size()); },
                          .cellSize =
                              [this](int row) {
                                // In a list 400 high the first row takes 190 and the others 132,
                                // so three rows need 454 and have to scroll.
                                return Size{width(), height() * (row == 0 ? kFirstRowShare : kRowShare)};
                              },
                          .fill = [this](Node& cell, int row) { fillRow(cell, row); },
                      }),
      m_openList(std::move(openList)) {
  setBettingInfoList();
}

void BetRows::setBettingInfoList() {
  m_rows = readBettingRows();
  // When the table has no odds for the squares, the earlier ones are dropped, not kept.
  m_odds = squareOdds().value_or(SquareOdds{});
  reloadTableView();
}

void BetRows::setNumberBetsInfoList() {
  // Without a seat the list that was read last stays.
  if (ownSeat()) m_numberBets = ownNumberBets();
}

void BetRows::reloadTableView() {
  setNumberBetsInfoList();
  if (isOnStage()) reloadData();
}

// The wheels follow at once, so that a bet goes to the square that they show.
void BetRows::chooseSquare(int square) {
  m_chosen = ChosenNumber(square);
  reloadTableView();
}

// The rows stay as far scrolled as they were, even beyond an end while a finger holds them there.
void BetRows::showBet(const VYN_Tasks::InfiniteModeBetUpdate& update) {
  // Another player's bet also leads to a reload, because the lamps show the bets of the whole
  // table. The amounts below change for the local player alone.
  setNumberBetsInfoList();
  for (BettingStruct& row : m_rows) {
    if (row.kind != update.kind || update.player != AppShell::getDelegate()->getMyJidString()) continue;
    row.returns = update.betwinning;
    // The stake is added up while the returns are replaced: 300 in the row and 200 in the update
    // give 500.
    row.bet = base::saturatingAdd(row.bet, update.totalamount);
  }
  if (isOnStage()) reloadData(Ends::kHoldUntilTouched);
}

void BetRows::showPayout(InfinteModeBetType kind) {
  // Its row is the last.
  if (kind == InfinteModeBetType::Goti) scrollTo(maxScrolled());
  // Looked up after the scroll, so that an icon made anew by it is the one that pulses. A kind
  // without an icon gets an empty handle here and is skipped.
  if (const Weak<>& icon = m_icons[kind]) {
    icon->run(ui::scaleSteps({{0.25s, 1.3}, {0.25s, 1}, {0.25s, 1.2}, {0.25s, 1}, {0.25s, 1.1}, {0.25s, 1}}));
  }
}

void BetRows::fillRow(Node& cell, int index) {
  const BettingStruct& row = m_rows[index];
  const RowKind* const kind = rowKindNamed(row.name);
  const bool first = index == 0;
  Node& plate = addRowPlate(cell);
  addRowTitle(plate, row.name);
  addBettorMarkers(plate, kind);
  Label& odds = addOdds(plate, row.odds, first ? 0.6 : 0.5);
  MenuItem& button = addBetButton(plate, row.unit, first ? 0.6 : 0.67);
  // The row is captured by value, because a later read replaces m_rows and would leave a reference
  // dangling.
  button.setHandler([this, row](MenuItem& item) {
    item.run(nudge(1.1f));
    betPlacedCallback(row);
  });
  if (!first) addOwnAmounts(plate, button, row);
  // A row of unknown kind keeps its title, odds and button, but betPlacedCallback sends nothing
  // for it.
  if (!kind) return;
  if (kind->icon) {
    m_icons[row.kind] = addRowIcon(plate, *kind);
  } else {
    addNumberPicker(plate, odds);
  }
}

void BetRows::addNumberPicker(Node& plate, Label& odds) {
  m_shortcuts = addShortcuts(plate, m_numberBets.value_or(NumberBetList()), [this] { numberBetCallback(); });
  // The callback keeps a plain reference to the odds label, so picker and label have to stay on
  // the same plate.
  plate.add(
      std::make_unique<NumberPicker>(plate.size(), m_chosen, [this, &odds] { updateOddsAccordingToNumber(odds); }));
  updateOddsAccordingToNumber(odds);
}

void BetRows::updateOddsAccordingToNumber(Label& odds) const {
  // Zero means that no square is chosen, and the label then keeps the row's own odds.
  if (m_chosen.value() != 0) odds.setString(oddsText(oddsOfSquare(m_odds, m_chosen.value())));
}

void BetRows::numberBetCallback() {
  setNumberBetsInfoList();
  if (m_numberBets) {
    m_openList(*m_numberBets, m_rows.front().unit);
  } else {
    AppShell::getDelegate()->showMessageDialogWithTimeout(POPUP_INFO, "Place bet on Number First", 2);
  }
}

void BetRows::betPlacedCallback(const BettingStruct& row) {
  const RowKind* const kind = rowKindNamed(row.name);
  if (!kind) return;
  int square = 0;
  if (kind->kind == InfinteModeBetType::Number) {
    square = m_chosen.value();
    // A number bet without a square is neither logged nor sent. The other kinds go out with square
    // 0.
    if (square == 0) return;
    noteInShortcuts(square);
  }
  AppShell::logAnalyticsEvent(kind->analyticsEvent);
  AppShell::getDelegate()->sendInfiniteModeBetUpdate(row.kind, row.unit, square);
}

// A new square takes the first free shortcut, if there is one.
void BetRows::noteInShortcuts(int square) {
  const std::string text = std::to_string(square);
  for (const Weak<Label>& label : m_shortcuts) {
    // With labels 7, 32, empty, empty, a bet on 32 changes nothing and one on 50 takes the third.
    // Shortcuts fill from the left, so no duplicate can stand behind an empty one.
    if (!label || label->text() == text) return;
    if (!label->text().empty()) continue;
    label->setString(text);
    return label->parent()->run(nudge(1.15f));
  }
}

}  // namespace betting
