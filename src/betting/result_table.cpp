/*
 * Draws ranked lines as a list in which each row can be opened and closed. The base TableView asks
 * three callbacks for the number of rows, a row's size and its contents; they read m_lines and
 * m_expanded, which run in parallel by row. A toggle changes one flag and reloads the list, so
 * that heights and contents follow from the flags and no cell is altered in place. The rank shown
 * is the row's place, so the lines must come in already sorted.
 */
#include "betting/result_table.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "betting/figures.h"
#include "betting/look.h"
#include "services/game_helper.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

namespace betting {

using namespace engine;
using VYN_Tasks::PlayerResultInfoStruct;

namespace {

constexpr const char* kLinePlate = "Results_Screen/VynLorba_result_content_placeholder.png";
constexpr const char* kRankBadge = "Results_Screen/VynLorba_result_rank.png";

constexpr float kLineHeight = 200;
constexpr float kDetailsHeight = 300;
// An open line's plate, which holds its details.
constexpr float kOpenPlateHeight = 412;
// The picture stands this far below the top of its line, with the winner's ribbon above it.
constexpr float kPortraitBelowTop = kLineHeight / 2;
constexpr int kNameLength = 15;

// Only its middle row of pixels stretches.
NinePatch& addPlate(Node& cell, float extraHeight) {
  // This is the middle of the cell whether the line is closed or open: 200 - 100 - 0 = 100, or 500
  // - 100 - 150 = 250. The open plate, 412 high, then leaves 44 free above and below.
  NinePatch& plate = cell.add(std::make_unique<NinePatch>(kLinePlate),
                              {.at = {cell.width() / 2, cell.height() - kPortraitBelowTop - extraHeight / 2}});
  // The middle is measured on the picture's own height, so the insets are set before the plate is
  // stretched.
  plate.setCapInsets({{0, plate.height() / 2 - 1}, {plate.width(), 2}});
  if (extraHeight > 0) plate.setSize({plate.width(), kOpenPlateHeight});
  return plate;
}

Sprite& addPortrait(Node& cell, const std::string& playerId, int rank, float y) {
  Sprite& holder = ui::addSprite(cell, ui::picture::kAvatarFrame);
  // The centre at 1.05 widths puts the holder's left edge at 0.55 widths, which leaves room for
  // the rank badge that sticks out on that side.
  holder.setPosition({1.05 * holder.width(), y});
  // The badge's right end reaches 40 into the holder, and z -1 tucks it behind the frame. The
  // winner's ribbon has z 1 to lie in front.
  Sprite& badge =
      ui::addSprite(holder, kRankBadge, {.at = {40, 0.45 * holder.height()}, .anchor = anchor::kRight, .z = -1});
  ui::addLabel(badge, std::to_string(rank), {.size = 28, .color = color::kBlack},
               {.at = badge.point(0.3, 0.5) + Vec2{0, 5}});
  ui::RoundAvatar::addTo(holder, 51, 135).show(AppShell::getDelegate()->getSpriteForId(playerId));
  if (rank == 1) {
    ui::addSprite(holder, picture::kWinnerText, {.at = holder.point(0.5, 1) + Vec2{0, 20}, .scale = 0.5f, .z = 1});
  }
  return holder;
}

void addNameAndMoney(Node& cell, const Node& portrait, const PlayerResultInfoStruct& line) {
  const Label& name = ui::addZelvoLabel(
      cell, GameHelper::getTrimmedStringWithRange(line.name, kNameLength), {.size = 30},
      {.at = portrait.position() + Vec2{portrait.width() / 2 + 18, 5}, .anchor = anchor::kBottomLeft});
  // The coin takes its height from the name, 30 below it, and the amount takes its place from the
  // coin, so the three are added in this order.
  const Sprite& coin =
      ui::addSprite(cell, ui::picture::kCoin, {.at = {portrait.x() + 0.8 * portrait.width(), name.y() - 30}});
  ui::addLabel(cell, shortChips(line.moneywon), {.size = 40},
               {.at = coin.position() + Vec2{coin.width() / 2, -5}, .anchor = anchor::kLeft});
}

void addDetails(Node& plate, const PlayerResultInfoStruct& line) {
  // The figures are shown as they arrived, except for the share of bets won, which is worked out
  // from two of them.
  const std::pair<const char*, std::string> details[] = {
      {"BETS WON:", line.betswon},
      {"BET WINS:", std::to_string(betWinShare(base::toInt(line.betswon), base::toInt(line.totalbets))) + "%"},
      {"LADDERS:", line.ladderclimbs},
      {"SNAKES:", line.snakesbites},
      {"JACKPOT:", line.jackpots},
  };
  // Five rows at 260, 210, 160, 110 and 60, all inside the open plate and below its button.
  float y = 260;
  for (const auto& [caption, value] : details) {
    ui::addLabel(plate, caption, {.size = 28}, {.at = {0.5 * plate.width(), y}, .anchor = anchor::kRight});
    ui::addLabel(plate, value, {.size = 28}, {.at = {0.75 * plate.width(), y}, .anchor = anchor::kRight});
    y -= 50;
  }
}

}  // namespace

// The base is built before the members that the callbacks read, so the callbacks must not be
// called until this constructor is done. m_expanded takes its length from m_lines, which must stay
// declared ahead of it; every line starts closed.
ResultTable::ResultTable(Size size, ResultLines lines)
    : TableView(size, {
                          .count = [this] { return static_cast<int>(m_lines.size()); },
                          .cellSize =
                              [this](int row) {
                                return Size{width(), kLineHeight + (m_expanded[row] ? kDetailsHeight : 0)};
                              },
                          .fill = [this](Node& cell, int row) { getCellForIndex(cell, row); },
                      }),
      m_lines(std::move(lines)),
      m_expanded(m_lines.size()) {}

void ResultTable::getCellForIndex(Node& cell, int row) {
  const PlayerResultInfoStruct& line = m_lines[row];
  NinePatch& plate = addPlate(cell, cell.height() - kLineHeight);
  // Measured from the cell's top, the portrait keeps its place in the line when the cell grows: y
  // is 100 in a closed cell and 400 in an open one.
  addNameAndMoney(cell, addPortrait(cell, line.id, row + 1, cell.height() - kPortraitBelowTop), line);
  addToggle(plate, row);
  if (m_expanded[row]) addDetails(plate, line);
}

void ResultTable::addToggle(Node& background, int row) {
  const bool expanded = m_expanded[row];
  // The handler keeps the state that the button was built for. That holds because each toggle
  // reloads the list, which fills the cell anew with the opposite button.
  ui::addButton(background,
                {.caption = expanded ? "VIEW LESS" : "VIEW MORE",
                 .size = {150, 60},
                 .style = {.size = 23},
                 .pressedOpacity = 200},
                [this, row, expanded] { expanded ? onClickViewLessMenuItem(row) : onClickViewMoreMenuItem(row); },
                {.at = background.point(1, 1) - Vec2{25, 56}});
}

// The list keeps its distance from the top, so the line stays under the finger: the content moves down by the height
// that the line gains, or up by as much as it loses. A line closed near the end leaves the list beyond it until the
// next touch, which lets it spring back.
void ResultTable::setExpanded(int row, bool expanded) {
  // The flag changes before the reload, since the reload asks for the new height and contents
  // through it.
  m_expanded[row] = expanded;
  reloadData(Ends::kHoldUntilTouched);
}

}  // namespace betting
