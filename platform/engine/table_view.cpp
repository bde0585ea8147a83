/*
 * Lets a few cells serve a long list. reloadData() adds up the row sizes in m_starts, and
 * onScrolled() looks up there which rows are in view. Cells of rows that leave are emptied and
 * wait in m_spareCells, still children of the content.
 */
#include "engine/table_view.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"

namespace engine {

TableView::TableView(Size size, Rows rows, Direction direction)
    : ScrollView(size, direction), m_rows(std::move(rows)) {}

void TableView::reloadData(Ends ends) {
  hideRows([](int) { return true; });
  m_starts.assign(1, 0);
  for (int row = 0, count = m_rows.count(); row < count; ++row) {
    m_starts.push_back(m_starts.back() + along(m_rows.cellSize(row)));
  }
  // Moves the content and so calls onScrolled(), which needs m_starts complete; rows of 40 and 60
  // make it 0, 40, 100.
  setContentSize(isVertical() ? Size{width(), m_starts.back()} : Size{m_starts.back(), height()}, ends);
}

Node* TableView::cellAt(int row) const {
  const auto found = m_cells.find(row);
  return found != m_cells.end() ? found->second : nullptr;
}

void TableView::onScrolled() {
  const auto rowAt = [this](float distance) {
    return static_cast<int>(std::ranges::upper_bound(m_starts, distance) - m_starts.begin()) - 1;
  };
  // The owner's list may have shrunk since the last reload.
  const int count = std::min(static_cast<int>(m_starts.size()) - 1, m_starts.size() > 1 ? m_rows.count() : 0);
  const int first = std::max(rowAt(scrolled()), 0);
  // The 0.01 leaves out a row that merely touches the far edge.
  const int last = std::min(rowAt(scrolled() + along(size()) - 0.01f), count - 1);
  // Hiding comes first, so that the rows coming in can reuse the cells.
  hideRows([=](int row) { return row < first || row > last; });
  for (int row = first; row <= last; ++row) {
    if (!m_cells.contains(row)) showRow(row);
  }
}

void TableView::showRow(int row) {
  if (m_spareCells.empty()) m_spareCells.push_back(&content().add(std::make_unique<Node>()));
  Node& cell = *m_spareCells.back();
  m_spareCells.pop_back();
  m_cells[row] = &cell;
  cell.setSize(m_rows.cellSize(row));
  // Positions count from the content's lower edge: of rows 40 and 60 high, the first lies at 60.
  cell.setPosition(isVertical() ? Vec2{0, m_starts.back() - m_starts[row + 1]} : Vec2{m_starts[row], 0});
  cell.setZ(row);
  m_rows.fill(cell, row);
}

void TableView::hideRows(const std::function<bool(int)>& which) {
  // Walks a copy, because the body erases from m_cells.
  for (const auto& [row, cell] : std::map(m_cells)) {
    if (!which(row)) continue;
    // A pressed row must have a cell, as onPressEnded() relies on it.
    if (m_pressedRow == row) m_pressedRow.reset();
    m_cells.erase(row);
    cell->removeAllChildren();
    cell->stopAllActions();
    m_spareCells.push_back(cell);
  }
}

void TableView::onPressed(Vec2 world) {
  if (director().input().isTouchHeld()) return;
  const auto hit =
      std::ranges::find_if(m_cells, [&](const auto& entry) { return entry.second->containsWorldPoint(world); });
  if (hit == m_cells.end()) return;
  m_pressedRow = hit->first;
  if (m_rows.highlight) m_rows.highlight(*hit->second, hit->first, true);
}

void TableView::onPressEnded(bool asTap) {
  const std::optional<int> row = std::exchange(m_pressedRow, std::nullopt);
  if (row && m_rows.highlight) m_rows.highlight(*cellAt(*row), *row, false);
  // Looked up again, since the highlight callback may have reloaded the rows.
  if (row && asTap && m_rows.touched && cellAt(*row)) m_rows.touched(*cellAt(*row), *row);
}

}  // namespace engine
