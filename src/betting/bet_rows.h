#pragma once

#include <functional>
#include <map>
#include <vector>

#include "betting/number_picker.h"
#include "betting/table_bets.h"
#include "engine/table_view.h"
#include "protocol/table/bet_records.h"

namespace betting {

// The betting panel's list: a row for each kind of bet. A row sends bets, but its amounts change only with the
// server's echo.
class BetRows : public engine::TableView {
 public:
  // `openList` is given the local player's number bets and the stake of one.
  using OpenList = std::function<void(NumberBetList, std::int64_t unit)>;

  BetRows(engine::Size size, OpenList openList);

  const std::vector<BettingStruct>& rows() const { return m_rows; }

  // Reads the kinds of bet and their odds from the table.
  void setBettingInfoList();
  void chooseSquare(int square);
  void showBet(const VYN_Tasks::InfiniteModeBetUpdate& update);
  // Makes the icon of that kind of bet pulse.
  void showPayout(InfinteModeBetType kind);

 private:
  void setNumberBetsInfoList();
  void reloadTableView();
  void fillRow(Node& cell, int index);
  void addNumberPicker(Node& plate, engine::Label& odds);
  void updateOddsAccordingToNumber(engine::Label& odds) const;

  void numberBetCallback();
  void betPlacedCallback(const BettingStruct& row);
  void noteInShortcuts(int square);

  OpenList m_openList;
  std::vector<BettingStruct> m_rows;
  SquareOdds m_odds{};
  std::optional<NumberBetList> m_numberBets;
  ChosenNumber m_chosen;
  std::vector<engine::Weak<engine::Label>> m_shortcuts;
  std::map<InfinteModeBetType, engine::Weak<>> m_icons;
};

}  // namespace betting
