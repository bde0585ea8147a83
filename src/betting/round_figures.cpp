#include "betting/round_figures.h"

#include "base/numbers.h"
#include "base/text.h"
#include "betting/figures.h"
#include "betting/look.h"
#include "engine/draw_node.h"
#include "engine/table_view.h"
#include "game/look.h"
#include "game/table_access.h"
#include "services/game_helper.h"
#include "ui/widgets.h"

namespace betting {

using namespace engine;
using Line = VYN_Tasks::PlayerResultInfoStruct;

namespace {

constexpr const char* kPanel = "infinite_Result/VynLorba_sessionstats_placeholder_black.png";
constexpr const char* kUpArrow = "infinite_Result/VynLorba_sessionstats_increase_amount_arrow.png";
constexpr const char* kDownArrow = "infinite_Result/VynLorba_sessionstats_decrease_amount_arrow.png";
constexpr const char* kNamePlate = "infinite_Result/VynLorba_sessionstats_name_placeholder.png";

constexpr int kPlaces = 4;
constexpr int kColumns = kPlaces + 1;
constexpr int kMargin = 10;
constexpr int kWinRowHeight = 100;
constexpr int kNameLength = 9;
// A row's icon sits a little below the row's middle.
constexpr float kIconDrop = 6.5f;
// Stands for a figure that there is none of; the server sends it too.
constexpr const char* kNoFigure = "x";

struct WinRow {
  const char* title;
  const char* icon;  // Shown in place of the title.
  std::string Line::*amount;
};

constexpr WinRow kWinRows[] = {
    {"Number Bet", SnakeLadder::picture::kNumberBetIcon, &Line::num_won},
    {"Ladder Bet", SnakeLadder::picture::kLadderBetIcon, &Line::ladder_won},
    {"Goti Peetna Bet", SnakeLadder::picture::kGotiBetIcon, &Line::goti_won},
    {"Dice Bet", "Table_Selection_Screen/VynLorba_newgameinfo_dice_icon.png", &Line::dice_won},
    {"Other Wins", nullptr, &Line::misc_won},
};

// Whether a player's money went up or down.
struct Trend {
  Color color;
  const char* arrow;
};

Trend trendOf(const Line* line) {
  return line && base::toInt64(line->moneywon) < 0 ? Trend{color::kRed, kDownArrow} : Trend{color::kGreen, kUpArrow};
}

const Line* lineAt(const ResultLines& lines, int rank) {
  return rank <= std::ssize(lines) ? &lines[rank - 1] : nullptr;
}

int columnWidth(const Node& screen) { return static_cast<int>(screen.width() - 2 * kMargin) / kColumns; }

// The middle of a place's column, in whole points.
int placeX(const Node& screen, int rank) {
  const int column = columnWidth(screen);
  return rank * column + column / 2 + kMargin;
}

void addRule(Node& parent, Vec2 from, Vec2 to) {
  parent.add(std::make_unique<DrawNode>()).drawLine(from, to, 2, color::kGrey);
}

const char* getImageHolderWithColor(std::string_view colorDigit) {
  const auto color = SnakeLadder::colorOfSeat(colorDigit);
  return color ? panelLookOf(*color).holder : SnakeLadder::picture::kEmptySeat;
}

// Rows count from 0.
float totalsRowY(const Node& panel, int row) { return panel.height() - panel.height() / 3.5f * row - 50; }

// The figures of a place stand in the panel at the place's own x, which counts from the screen's edge.
void addTotalsColumn(Node& panel, const Line& line, int rank, float x) {
  ui::addLabel(panel, unsignedChips(line.deductions), {.size = 35}, {.at = {x, totalsRowY(panel, 0)}});
  ui::addLabel(panel, shortChips(line.winnings), {.size = 35}, {.at = {x, totalsRowY(panel, 1)}});
  const Trend trend = trendOf(&line);
  const Label& net = ui::addLabel(panel, unsignedChips(line.moneywon), {.size = 35, .color = trend.color},
                                  {.at = {x, totalsRowY(panel, 2)}});
  Sprite& arrow = ui::addSprite(panel, trend.arrow);
  // The first place's arrow clears its figure; the others lean into theirs.
  const float arrowX = rank == 1 ? x - net.width() * 0.5f - arrow.width() * 0.55f : x - net.width() * 0.7f;
  arrow.setPosition({arrowX, net.y()});
}

// The player's picture, in a holder of their colour, with their name and rank; then their figures in the panel.
void addPlace(Node& screen, Node& totals, const Line* line, int rank, Vec2 position) {
  Sprite& holder = ui::addSprite(screen, line ? getImageHolderWithColor(line->color) : SnakeLadder::picture::kEmptySeat,
                                 {.at = position});
  Sprite& portrait = ui::addSprite(holder, picture::kDefaultAvatar, {.at = holder.centre()});
  if (line) portrait.setTexture(SnakeLadder::avatarOf(line->id)->texture());
  Sprite& plate = ui::addSprite(holder, kNamePlate, {.at = holder.point(0.5, 0), .anchor = anchor::kBottom});
  ui::addLabel(plate, line ? GameHelper::getTrimmedStringWithRange(line->name, kNameLength) : "", {.size = 21},
               {.at = plate.centre()});
  ui::addSprite(holder, base::format("infinite_Result/VynLorba_sessionstats_rank%d_placeholer.png", rank),
                {.at = holder.point(0, 1)});
  if (line) addTotalsColumn(totals, *line, rank, position.x);
}

// The captions are the server's, as it sent them with the winner's line, at their size: the practice server's longest,
// "SPENT", leaves a tenth of its column free.
void addTotalsCaptions(Node& panel, const Line& winner) {
  int row = 0;
  for (const std::string& caption : {winner.deductionsLabel, winner.winningsLabel, winner.moneywonLabel}) {
    Sprite& coin = ui::addSprite(panel, picture::kCoin);
    coin.setPosition({0.75 * coin.width(), totalsRowY(panel, row++)});
    ui::addLabel(panel, base::toUpper(caption), {.size = 25},
                 {.at = {coin.x() + 0.6f * coin.width(), coin.y()}, .anchor = anchor::kLeft});
  }
}

// In a row of wins: the foot of the rule after that column, which counts from 1, or the column's middle.
Vec2 getAxisForLabelAndLine(const Node& cell, int column, bool forLabel) {
  const int width = static_cast<int>(cell.width());
  const Vec2 foot{column * (width / kColumns), 0};
  return forLabel ? foot + Vec2{-width / (2 * kColumns), kWinRowHeight / 2} : foot;
}

void fillWinRow(Node& cell, const WinRow& row, const ResultLines& lines) {
  const int column = static_cast<int>(cell.width()) / kColumns;
  const Vec2 captionAt = getAxisForLabelAndLine(cell, 1, true);
  ui::addNinePatch(cell, kPanel, cell.size(), {.at = cell.centre()});
  addRule(cell, cell.point(0, 1), cell.point(1, 1));
  if (row.icon) {
    ui::addSprite(cell, row.icon, {.at = captionAt - Vec2{0, kIconDrop}, .scale = 0.8f});
  } else {
    ui::addLabel(cell, row.title, {.size = 28, .align = HAlign::kCentre, .width = column - 5.f, .lineSpacing = 3},
                 {.at = captionAt});
  }
  for (int rank = 1; rank <= kPlaces; ++rank) {
    const Line* const line = lineAt(lines, rank);
    const std::string amount = line ? line->*row.amount : kNoFigure;
    const Sprite& coin = ui::addSprite(cell, picture::kCoin, {.at = {rank * column + 20, captionAt.y}});
    ui::addLabel(cell, amount == kNoFigure ? amount : shortChips(amount), {.size = 28},
                 {.at = coin.position() + Vec2{20, 0}, .anchor = anchor::kLeft});
  }
  for (int edge = 1; edge <= kColumns; ++edge) {
    const Vec2 foot = getAxisForLabelAndLine(cell, edge, false);
    addRule(cell, foot, foot + Vec2{0, kWinRowHeight});
  }
}

}  // namespace

Node& addMoneyPanel(Node& screen, const Line* own, float y) {
  const Size holder = holderSize();
  NinePatch& panel = ui::addNinePatch(screen, kPanel, {holder.width * 1.25, holder.height},
                                      {.at = {kMargin, y}, .anchor = anchor::kLeft});
  Label& caption = ui::addLabel(panel, "PLAYER\nMONEY", {.size = 25, .align = HAlign::kCentre});
  caption.setPosition({panel.width() / 2, panel.height() - 0.6 * caption.height()});
  const Trend trend = trendOf(own);
  Label& money = ui::addLabel(panel, own ? shortChips(own->current_money) : "", {.size = 30, .color = trend.color});
  money.setPosition({panel.width() / 2, 0.6f * money.height()});
  Sprite& arrow = ui::addSprite(panel, trend.arrow);
  arrow.setPosition({0.65f * arrow.width(), money.y()});
  return panel;
}

void addPlaces(Node& screen, Node& totals, const ResultLines& lines, float y) {
  for (int rank = 1; rank <= kPlaces; ++rank) {
    addPlace(screen, totals, lineAt(lines, rank), rank, {static_cast<float>(placeX(screen, rank)), y});
  }
}

Node& addTotalsPanel(Node& screen, const ResultLines& lines, float top) {
  const Size size{screen.width() * 0.975, screen.height() * 0.27};
  NinePatch& panel = ui::addNinePatch(screen, kPanel, size, {.at = {screen.width() / 2, top - size.height * 0.525}});
  // The rules come first, so that a wide figure lies over the rule beside it.
  for (int rank = 1; rank <= kPlaces; ++rank) {
    const float x = size.width / kColumns * rank;
    addRule(panel, {x, size.height * 0.925}, {x, 10});
  }
  addTotalsCaptions(panel, lines.empty() ? Line() : lines.front());
  return panel;
}

void addWinsTable(Node& screen, const ResultLines& lines, float bottom, float top) {
  const float width = screen.width() - 2 * kMargin;
  TableView::Rows rows{
      .count = [] { return static_cast<int>(std::size(kWinRows)); },
      .cellSize =
          [width](int) {
            return Size{width, kWinRowHeight};
          },
      .fill = [&lines](Node& cell, int row) { fillWinRow(cell, kWinRows[row], lines); },
  };
  screen.add(std::make_unique<TableView>(Size{width, top - bottom}, std::move(rows)), {.at = {kMargin, bottom}});
}

}  // namespace betting
