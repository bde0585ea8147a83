#pragma once

#include <map>

#include "engine/scroll_view.h"

namespace engine {

// A scrolling list, first row at the top (or left), in which only the rows in view have a cell.
class TableView : public ScrollView {
 public:
  // `count`, `cellSize` and `fill` are needed. Any of the callbacks for touches may reload or remove the table.
  struct Rows {
    std::function<int()> count;
    std::function<Size(int row)> cellSize;
    // The cell is empty and has its size. What the fill adds is removed when the row leaves the view.
    std::function<void(Node& cell, int row)> fill;
    // A tap that no button inside the cell has taken.
    std::function<void(Node& cell, int row)> touched;
    // While a finger rests on the cell.
    std::function<void(Node& cell, int row, bool highlighted)> highlight;
  };

  // The rows are first asked for when the table enters the stage.
  TableView(Size size, Rows rows, Direction direction = Direction::kVertical);

  // Asks for the rows again, and stays as far from the start as it was, within the ends or as `ends` says.
  void reloadData(Ends ends = Ends::kClamp);
  // Null for a row that is not in view.
  Node* cellAt(int row) const;

 protected:
  void onEnter() override { reloadData(); }
  void onScrolled() override;
  void onPressed(Vec2 world) override;
  void onPressEnded(bool asTap) override;

 private:
  void showRow(int row);
  void hideRows(const std::function<bool(int row)>& which);

  Rows m_rows;
  std::vector<float> m_starts{0};  // of each row, then the end of the last
  std::map<int, Node*> m_cells;
  std::vector<Node*> m_spareCells;
  std::optional<int> m_pressedRow;
};

}  // namespace engine
