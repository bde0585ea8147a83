#include "engine/damage.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <ranges>
#include <unordered_map>

namespace engine {
namespace {

// Each rectangle is a pass over the draw list, and a software rasteriser bins every triangle again for each; beyond a
// few, that costs more than the pixels that a tighter area spares.
constexpr std::size_t kMostRectangles = 8;

// The pieces of `after` that have their twin in `before`, by its index there.
std::vector<std::optional<std::size_t>> matchPieces(const DrawList& before, const DrawList& after) {
  std::unordered_multimap<std::size_t, std::size_t> byDigest;
  for (std::size_t index = 0; index < before.pieces.size(); ++index) {
    byDigest.emplace(before.pieces[index].digest, index);
  }
  std::vector<std::optional<std::size_t>> twins(after.pieces.size());
  for (std::size_t index = 0; index < after.pieces.size(); ++index) {
    const DrawList::Piece& piece = after.pieces[index];
    auto [candidate, end] = byDigest.equal_range(piece.digest);
    for (; candidate != end; ++candidate) {
      if (DrawList::isSame(before, before.pieces[candidate->second], after, piece)) break;
    }
    if (candidate == end) continue;
    twins[index] = candidate->second;
    byDigest.erase(candidate);
  }
  return twins;
}

// Which of the twinned pieces keep their order: the longest run of them whose twins rise.
std::vector<bool> keptInOrder(const std::vector<std::optional<std::size_t>>& twins) {
  std::vector<std::size_t> tails;  // of the best run of each length, an index into twins
  std::vector<std::optional<std::size_t>> previous(twins.size());
  for (std::size_t index = 0; index < twins.size(); ++index) {
    if (!twins[index]) continue;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): tails hold twinned pieces only
    const auto place = std::ranges::lower_bound(tails, *twins[index], {}, [&](std::size_t at) { return *twins[at]; });
    if (place != tails.begin()) previous[index] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(index);
    } else {
      *place = index;
    }
  }
  std::vector<bool> kept(twins.size());
  std::optional<std::size_t> at = tails.empty() ? std::nullopt : std::optional(tails.back());
  while (at) {
    kept[*at] = true;    // NOLINT(bugprone-unchecked-optional-access): the loop's test
    at = previous[*at];  // NOLINT(bugprone-unchecked-optional-access): the loop's test
  }
  return kept;
}

class Grid {
 public:
  Grid(const Rect& screen, Size cell)
      : m_screen(screen),
        m_cell(cell),
        m_columns(std::max(1, static_cast<int>(std::ceil(screen.size.width / cell.width)))),
        m_rows(std::max(1, static_cast<int>(std::ceil(screen.size.height / cell.height)))),
        m_marked(static_cast<std::size_t>(m_columns) * m_rows) {}

  void mark(const DrawList& list, const DrawList::Piece& piece) {
    const auto vertices = list.verticesOf(piece);
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
      markTriangle({vertices[first].position, vertices[first + 1].position, vertices[first + 2].position},
                   piece.bounds);
    }
  }

  std::vector<Rect> rectangles() const;

 private:
  struct Span {
    int first, last, bottom, top;  // cells, inclusive

    int area() const { return (last - first + 1) * (top - bottom + 1); }
    Span united(const Span& other) const {
      return {std::min(first, other.first), std::max(last, other.last), std::min(bottom, other.bottom),
              std::max(top, other.top)};
    }
  };

  Rect cellRect(int column, int row) const {
    return {m_screen.origin + Vec2{column * m_cell.width, row * m_cell.height}, m_cell};
  }
  int column(float x) const { return std::clamp(static_cast<int>(std::floor(x / m_cell.width)), 0, m_columns - 1); }
  int row(float y) const { return std::clamp(static_cast<int>(std::floor(y / m_cell.height)), 0, m_rows - 1); }
  void markTriangle(const std::array<Vec2, 3>& corners, const Rect& within);

  Rect m_screen;
  Size m_cell;
  int m_columns;
  int m_rows;
  std::vector<bool> m_marked;  // row by row, from the bottom
};

// Whether the triangle and the rectangle overlap: they do unless one of the triangle's edges separates them.
bool overlaps(const std::array<Vec2, 3>& corners, const Rect& rect) {
  const std::array<Vec2, 4> box{rect.origin, Vec2{rect.right(), rect.bottom()}, Vec2{rect.right(), rect.top()},
                                Vec2{rect.left(), rect.top()}};
  for (std::size_t edge = 0; edge < 3; ++edge) {
    const Vec2 along = corners[(edge + 1) % 3] - corners[edge];
    const Vec2 normal{-along.y, along.x};
    const auto project = [&](Vec2 point) { return normal.x * point.x + normal.y * point.y; };
    const float opposite = project(corners[(edge + 2) % 3]);
    const float line = project(corners[edge]);
    const auto [low, high] = std::ranges::minmax(box | std::views::transform(project));
    if (opposite >= line ? high < line : low > line) return false;
  }
  return true;
}

void Grid::markTriangle(const std::array<Vec2, 3>& corners, const Rect& within) {
  const Rect bounds = boundsOf(corners).intersection(within).intersection(m_screen);
  // A triangle without area covers no pixel.
  if (bounds.isEmpty()) return;
  const Vec2 from = bounds.origin - m_screen.origin;
  const Vec2 to = from + Vec2{bounds.size.width, bounds.size.height};
  for (int y = row(from.y); y <= row(to.y); ++y) {
    for (int x = column(from.x); x <= column(to.x); ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * m_columns + x;
      if (!m_marked[cell] && overlaps(corners, cellRect(x, y))) m_marked[cell] = true;
    }
  }
}

std::vector<Rect> Grid::rectangles() const {
  // Runs of marked cells along each row; a run that continues the one below with the same ends grows it.
  std::vector<Span> spans;
  std::vector<std::size_t> open;  // spans that reach the row below
  for (int y = 0; y < m_rows; ++y) {
    std::vector<std::size_t> reaching;
    for (int x = 0; x < m_columns; ++x) {
      if (!m_marked[static_cast<std::size_t>(y) * m_columns + x]) continue;
      const int first = x;
      while (x + 1 < m_columns && m_marked[static_cast<std::size_t>(y) * m_columns + x + 1]) ++x;
      const auto below =
          std::ranges::find_if(open, [&](std::size_t at) { return spans[at].first == first && spans[at].last == x; });
      if (below != open.end()) {
        spans[*below].top = y;
        reaching.push_back(*below);
      } else {
        reaching.push_back(spans.size());
        spans.push_back({first, x, y, y});
      }
    }
    open = std::move(reaching);
  }

  // Joins the two whose union adds the fewest cells, until few are left; a union swallows the spans that it overlaps.
  while (spans.size() > kMostRectangles) {
    std::pair<std::size_t, std::size_t> best{0, 1};
    int bestCost = INT_MAX;
    for (std::size_t one = 0; one < spans.size(); ++one) {
      for (std::size_t other = one + 1; other < spans.size(); ++other) {
        const int cost = spans[one].united(spans[other]).area() - spans[one].area() - spans[other].area();
        if (cost < bestCost) {
          bestCost = cost;
          best = {one, other};
        }
      }
    }
    Span joined = spans[best.first].united(spans[best.second]);
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(best.second));
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(best.first));
    for (bool grew = true; grew;) {
      grew = false;
      for (auto span = spans.begin(); span != spans.end(); ++span) {
        if (span->first <= joined.last && joined.first <= span->last && span->bottom <= joined.top &&
            joined.bottom <= span->top) {
          joined = joined.united(*span);
          spans.erase(span);
          grew = true;
          break;
        }
      }
    }
    spans.push_back(joined);
  }

  std::vector<Rect> rectangles;
  for (const Span& span : spans) {
    const Rect low = cellRect(span.first, span.bottom);
    const Rect high = cellRect(span.last, span.top);
    rectangles.push_back(low.united(high).intersection(m_screen));
  }
  return rectangles;
}

}  // namespace

std::vector<Rect> changedArea(const DrawList& before, const DrawList& after, const Rect& screen, Size cell) {
  if (before == after) return {};
  const std::vector<std::optional<std::size_t>> twins = matchPieces(before, after);
  const std::vector<bool> kept = keptInOrder(twins);

  Grid grid(screen, cell);
  std::vector<bool> stays(before.pieces.size());
  for (std::size_t index = 0; index < after.pieces.size(); ++index) {
    if (kept[index]) {
      stays[*twins[index]] = true;  // NOLINT(bugprone-unchecked-optional-access): only twinned pieces are kept
    } else {
      grid.mark(after, after.pieces[index]);
    }
  }
  for (std::size_t index = 0; index < before.pieces.size(); ++index) {
    if (!stays[index]) grid.mark(before, before.pieces[index]);
  }
  return grid.rectangles();
}

}  // namespace engine
