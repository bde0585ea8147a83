// What the table picker's cards show.

#include <cmath>

#include "base/numbers.h"
#include "screens/common/lobby_actions.h"
#include "screens/table_selection_layer.h"
#include "services/game_helper.h"
#include "ui/widgets.h"

using namespace engine;
using namespace screens;

namespace {

const std::string kFolder = "Table_Selection_Screen/";
constexpr int kDimmed = 60;
constexpr int kBootDepth = 100;
constexpr float kClassicMargin = 55;
constexpr float kIconMargin = 20;

std::string chips(std::int64_t amount) { return GameHelper::getChipsInShortFormat(amount); }

ui::TextStyle valueStyle(float size) { return {.size = size, .color = color::kYellow}; }

// A caption on the left and its amount right-aligned at `valueX`.
struct RowStyle {
  float captionX;
  float valueX;
  float valueSize;
};

void addRow(Node& card, RowStyle style, const char* caption, std::int64_t amount, float y) {
  ui::addLabel(card, caption, {.size = 25}, {.at = {style.captionX, y}, .anchor = anchor::kLeft});
  ui::addLabel(card, chips(amount), valueStyle(style.valueSize), {.at = {style.valueX, y}, .anchor = anchor::kRight});
}

void addClassicValues(Node& card, const tableCostsInfoStruct& table) {
  // Distances are counted down from the middle of the card's top edge, and y grows upwards: on a
  // card 800 high, belowTop(55) lies at y = 745.
  const auto belowTop = [&](float distance) { return card.point(0.5, 1) - Vec2{0, distance}; };
  Sprite& box =
      ui::addSprite(card, kFolder + "VynLorba_tableselection_entryfee_box.png", {.at = card.point(0.5, 0.86)});
  ui::addSprite(box, kFolder + "VynLorba_tableselection_coin3.png", {.at = {0.1 * card.width(), box.height() / 2}});
  ui::addLabel(box, chips(table.tablecost), valueStyle(40), {.at = box.point(0.55, 0.5), .z = kBootDepth});
  ui::addLabel(card, "BOOT AMOUNT:", {.size = 30},
               {.at = belowTop(55) + Vec2{20, 0}, .anchor = anchor::kBottom, .z = kBootDepth});
  ui::addLabel(card, "TABLE VALUES:", {.size = 25}, {.at = belowTop(180)});

  // The snake amount is shown with its sign turned: 50 goes on as -50. The subtraction saturates
  // because the lowest 64-bit value has no positive twin and plain negation would overflow.
  const std::pair<const char*, std::int64_t> rows[] = {{"LADDER:", table.ladderclimb},
                                                       {"SNAKE:", base::saturatingSubtract(0, table.snakebite)},
                                                       {"HOUSE:", table.housecharge},
                                                       {"GOTI PEETNA:", table.goti_peetna},
                                                       {"BET WIN:", table.betwin}};
  // The five rows stand 260, 310, 360, 410 and 460 below the top, which leaves 70 before the
  // jackpot heading at 530. A sixth would land at 510 and crowd it.
  float y = belowTop(260).y;
  for (const auto& [caption, amount] : rows) {
    addRow(card, {.captionX = kClassicMargin, .valueX = std::trunc(card.width() - kClassicMargin), .valueSize = 40},
           caption, amount, y);
    y -= 50;
  }
  ui::addLabel(card, "JACKPOT:", {.size = 30}, {.at = belowTop(530)});
  ui::addLabel(card, chips(table.jackpot) + "% of Pot Money", valueStyle(32), {.at = belowTop(570)});
}

// Filled on the spot for one addBetIcon call. The status is a reference, so the offer it comes
// from must outlive the Bet.
struct Bet {
  const char* icon;
  const char* caption;
  std::int64_t unit;
  const std::string& status;
};

// `column` is -1 for the left, 0 for the middle and 1 for the right.
void addBetIcon(Node& card, int column, const Bet& bet, MenuItem::Handler handler) {
  using BetStatus = TableSelectionLayer::BetStatus;
  MenuItem& icon = ui::addButton(card, kFolder + bet.icon, "", std::move(handler));
  // The outer icons keep kIconMargin from the card's edges: with icons 100 wide on a card 500
  // wide, the three centres are 70, 250 and 430. Adding 1 to the column gives the array index, so
  // a column outside -1 to 1 would read past the array.
  const float side = icon.width() / 2 + kIconMargin;
  const float x[] = {side, card.width() / 2, card.width() - side};
  icon.setPosition({x[column + 1], 0.8f * card.height()});

  Label& caption = ui::addLabel(icon, bet.caption, {.size = 20});
  caption.setPosition({icon.width() / 2, 0.75f * caption.height()});
  Label& amount = ui::addLabel(icon, chips(bet.unit), valueStyle(30));
  // The negative height hangs the amount below the icon's lower edge, while the caption stays
  // inside it.
  amount.setPosition({icon.width() / 2, -0.5f * amount.height()});

  const BetStatus status = TableSelectionLayer::getBetStatus(bet.status);
  // The button itself stays enabled whatever the status, so a dimmed or locked bet still opens its
  // information when tapped.
  if (status != BetStatus::Active) icon.setOpacity(kDimmed);
  if (status == BetStatus::Locked) ui::addSprite(icon, kFolder + "lock.png", {.at = icon.centre()});
}

}  // namespace

// The match is exact and case-sensitive. Whatever is neither word, an empty or new status
// included, comes out as Locked, so an unknown bet is dimmed and gets the lock.
TableSelectionLayer::BetStatus TableSelectionLayer::getBetStatus(std::string_view status) {
  if (status == "active") return BetStatus::Active;
  return status == "inactive" ? BetStatus::Inactive : BetStatus::Locked;
}

void TableSelectionLayer::addElementsOnHolder(Node& card, int index) {
  // Returning here keeps at(index) below from throwing on an empty list, and leaves the card
  // without a PLAY button.
  if (m_tables.empty()) {
    ui::addLabel(card, "We are Fetching Available Boards, Please Try again",
                 {.size = 25, .align = HAlign::kCentre, .width = 0.7f * card.width()}, {.at = card.centre()});
    return;
  }

  // The endless card too takes its lock and its cost from the classic row.
  const tableCostsInfoStruct& table = m_tables.at(index);
  // The row is captured by value, so a later tap works on the handler's own copy. A locked row
  // leads to the offer of the shop; an open one that costs 500 is joined with the text "500".
  const auto play = [this, table] {
    table.isLocked ? buyButtonSelector() : playButtonSelector(std::to_string(table.tablecost));
  };
  ui::addButton(card,
                {.caption = "PLAY",
                 .size = {200, 70},
                 .picture = ui::picture::kLargeButton,
                 .pressedPicture = ui::pressedTwin(ui::picture::kLargeButton),
                 .style = {.size = 30, .align = HAlign::kCentre, .width = 350, .lineSpacing = 2},
                 .captionAt = {0.5, 0.45}},
                play, {.at = {card.width() / 2, 40}, .anchor = anchor::kTop});

  m_mode == SnakeLadder::GameMode::Classic ? addClassicValues(card, table) : addEndlessValues(card);
}

void TableSelectionLayer::addEndlessValues(Node& card) {
  const InfiniteModeTableInfoStruct* offer = shell().getInfiniteModeTables();
  // Without an offer the card keeps the PLAY button already added but shows no bets, and m_offer
  // stays as it was.
  if (!offer) return;
  // Kept for the bet callbacks, which read their texts only when an icon is tapped, long after
  // this pointer was fetched.
  m_offer = *offer;

  const auto addHeading = [&](const char* text, double y) {
    ui::addLabel(card, text, {.size = 30}, {.at = card.point(0.5, y)});
  };
  // Here y is a fraction of the card's height, while addRow wants a position: 0.53 on a card 800
  // high becomes 424.
  const auto addAmount = [&](const char* caption, std::int64_t amount, float y) {
    addRow(card, {.captionX = 0.1f * card.width(), .valueX = 0.9f * card.width(), .valueSize = 35}, caption, amount,
           y * card.height());
  };

  addHeading("BET VALUES :", 0.93);
  addBetIcon(card, -1, {"VynLorba_newgameinfo_numberbets_icon.png", "NUMBERS", offer->num_betunit, offer->num_status},
             [this] { numberBetCallback(); });
  addBetIcon(card, 0, {"VynLorba_newgameinfo_ladder_icon.png", "LADDERS", offer->lad_betunit, offer->lad_status},
             [this] { ladderBetCallback(); });
  addBetIcon(card, 1,
             {"VynLorba_newgameinfo_gotipitna_icon.png", "GOTI PEETNA", offer->goti_betunit, offer->goti_status},
             [this] { gotiPeetnaBetCallback(); });

  addHeading("RETURNS :", 0.6);
  addAmount("GOTI PEETNA :", offer->goti_peetna, 0.53);
  addAmount("LADDERS :", offer->ladderclimb, 0.47);
  addAmount("JACKPOT :", offer->jackpot, 0.41);

  ui::addSprite(card, kFolder + "VynLorba_newgameinfo_dice_icon.png", {.at = card.point(0.5, 0.31)});
  addHeading("DICE ROLL BETS :", 0.2);
  addAmount("ALWAYS ON BET :", offer->dicebetcharge, 0.14);
  addAmount("PAYS ON WIN :", offer->dicebetwin, 0.08);
}
