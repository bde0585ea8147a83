#pragma once

#include <vector>

#include "betting/ranking.h"
#include "engine/table_view.h"

namespace betting {

// The ranking of a classic game: a line for each player, which opens on request to show how their bets went.
class ResultTable : public engine::TableView {
 public:
  ResultTable(engine::Size size, ResultLines lines);

 private:
  void getCellForIndex(Node& cell, int row);
  void addToggle(Node& background, int row);
  void onClickViewMoreMenuItem(int row) { setExpanded(row, true); }
  void onClickViewLessMenuItem(int row) { setExpanded(row, false); }
  void setExpanded(int row, bool expanded);

  ResultLines m_lines;
  std::vector<bool> m_expanded;
};

}  // namespace betting
