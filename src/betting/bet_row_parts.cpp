/*
 * Draws the parts of a betting row as nodes on a plate, which itself stands in a table cell. The
 * functions keep no state. Positions follow from the size of the parent or of a node already
 * placed, so the plate comes first, and the bet button comes before the amounts beneath it. What
 * differs between kinds of bet is looked up by name in one constant table. Callers get back the
 * nodes that they have to give a handler, rewrite or animate later.
 */
#include "betting/bet_row_parts.h"

#include <algorithm>

#include "app/app_shell.h"
#include "betting/figures.h"
#include "betting/look.h"
#include "game/game_play.h"
#include "ui/mask.h"
#include "ui/widgets.h"

namespace betting {

using namespace engine;
using SnakeLadder::playerColor;

namespace {

constexpr const char* kRowPlate = "bettingPanel/VynLorba_newbetting_content_placeholder_9_patch.png";
constexpr const char* kTitlePlate = "bettingPanel/VynLorba_newbetting_title_placeholder.png";
constexpr const char* kInfoButton = "bettingPanel/VynLorba_newbetting_info_button.png";
constexpr const char* kUnlitMarker = "bettingPanel/VynLorba_newbetting_grey.png";
constexpr const char* kOddsPlate = "bettingPanel/odds.png";
constexpr const char* kLightRays = "bettingPanel/VynLorba_newbetting_ladder_light_rays.png";
constexpr const char* kShortcut = "bettingPanel/VynLorba_newbetting_shortcut_bets_button.png";

// The lookup compares whole names, so these have to match the server's spelling and case. A null
// icon makes fillRow put in the number picker. The other rows need both pictures, as addRowIcon
// uses them unchecked.
constexpr RowKind kRowKinds[] = {
    {"NUMBER BETS", InfinteModeBetType::Number, "You will get money if anyone lands on your number",
     "Number bet placed from Betting Panel", nullptr, nullptr},
    {"LADDER", InfinteModeBetType::Ladder, "You will get money if anyones climbs ladder",
     "Ladder bet placed from Betting Panel", "bettingPanel/VynLorba_newbetting_ladder.png",
     "bettingPanel/VynLorba_newbetting_ladder_icon_placeholder.png"},
    {"GOTI PEETNA", InfinteModeBetType::Goti, "You will get money if anyone beats any goti",
     "Goti Peetna bet placed from Betting Panel", "bettingPanel/VynLorba_newbetting_gotipitna.png",
     "bettingPanel/VynLorba_newbetting_gotipitna_icon_placeholder.png"},
};

// How far each lamp stands from the plate's middle, in its own widths.
constexpr std::pair<playerColor, float> kMarkerSlots[] = {
    {playerColor::Red, 1}, {playerColor::Green, 2.5}, {playerColor::Blue, 4}, {playerColor::Yellow, 5.5}};

constexpr int kShortcuts = 4;
// The buttons of a row lie above its texts and pictures.
constexpr int kButtonsZ = 10;

void infoButtonCallback(const std::string& name) {
  const RowKind* const kind = rowKindNamed(name);
  // A name that the table lacks still opens the dialog, with an empty text.
  AppShell::getDelegate()->showMessageDialog(POPUP_INFO, kind ? kind->info : "");
}

}  // namespace

const RowKind* rowKindNamed(std::string_view name) {
  // The result points into the constant table, so it stays valid for the whole run and may be
  // kept.
  const RowKind* const kind = std::ranges::find(kRowKinds, name, &RowKind::name);
  return kind != std::end(kRowKinds) ? kind : nullptr;
}

Node& addRowPlate(Node& cell) {
  // In a cell of 400 by 200 the plate is 380 by 160. The height left over is for the title and the
  // lamps, which stand on the plate's top edge.
  return ui::addNinePatch(cell, kRowPlate, {0.95 * cell.width(), 0.8 * cell.height()},
                          {.at = {cell.width() / 2, 5}, .anchor = anchor::kBottom});
}

void addRowTitle(Node& plate, const std::string& name) {
  Sprite& title = ui::addSprite(plate, kTitlePlate, {.at = plate.point(0, 1), .anchor = anchor::kBottomLeft});
  ui::addLabel(title, name, {.size = 17, .color = color::kYellow}, {.at = title.centre()});
  // The name is captured by value, since the caller's string may be gone by the time of the tap.
  ui::addButton(title, kInfoButton, "", [name] { infoButtonCallback(name); },
                {.at = title.point(1, 0.5), .z = kButtonsZ});
}

void addBettorMarkers(Node& plate, const RowKind* kind) {
  const auto seats = SnakeLadder::GamePlay::getPlayerInfoinInfiniteMode();
  for (const auto& slot : kMarkerSlots) {
    // Without a known kind the four lamps stay grey, as does the lamp of a colour that nobody
    // plays.
    const bool lit = kind && std::ranges::any_of(seats, [&](const VYN_Tasks::PlayerInfoStruct& seat) {
                       return SnakeLadder::colorOfSeat(seat.playercolor) == slot.first && hasBet(seat, kind->kind);
                     });
    Sprite& marker =
        ui::addSprite(plate, lit ? panelLookOf(slot.first).bettorMarker : kUnlitMarker, {.anchor = anchor::kBottom});
    // Placed after it is made, because the offset is counted in the marker's own width: at a width
    // of 20 the red lamp stands 20 to the right of the middle, the yellow one 110.
    marker.setPosition(plate.point(0.5, 1) + Vec2{slot.second * marker.width(), 0});
  }
}

Label& addOdds(Node& plate, float odds, double height) {
  Sprite& oddsPlate = ui::addSprite(plate, kOddsPlate, {.at = plate.point(0.5, height)});
  return ui::addLabel(oddsPlate, oddsText(odds), {.size = 35, .color = color::kBlack},
                      {.at = oddsPlate.point(0.48, 0.45)});
}

// The button is made without a handler. fillRow sets one that carries the row's data.
MenuItem& addBetButton(Node& plate, std::int64_t unit, double height) {
  constexpr Vec2 kInset{5, 0};
  MenuItem& button = ui::addButton(plate, picture::kBetButton, {}, {.at = plate.point(0.8, height), .z = kButtonsZ});
  ui::addLabel(button, "BET", {.size = 25}, {.at = button.point(0, 0.5) + kInset, .anchor = anchor::kLeft});
  ui::addSprite(button, picture::kCoin, {.at = button.point(0.33, 0.5), .anchor = anchor::kLeft});
  // Anchored on the right, so that a longer amount grows towards the coin and not out of the
  // button.
  ui::addLabel(button, shortChips(unit), {.size = 28}, {.at = button.point(1, 0.5) - kInset, .anchor = anchor::kRight});
  return button;
}

void addOwnAmounts(Node& plate, const Node& button, const BettingStruct& row) {
  const float left = 0.77f * plate.width() - button.width() / 2;
  const auto addLine = [&](const char* text, std::int64_t amount, int linesDown, float gap) {
    Label& caption = ui::addLabel(plate, text, {.size = 23}, {.anchor = anchor::kLeft});
    // The caption has to exist before its height can be used. With the button at 100 and captions
    // 20 high, the bet comes to 60 and the returns, with their gap of 5, to 35.
    caption.setPosition({left, button.y() - linesDown * caption.height() - gap});
    ui::addLabel(plate, shortChips(amount), {.size = 23},
                 {.at = caption.position() + Vec2{1.1 * caption.width(), 0}, .anchor = anchor::kLeft});
  };
  addLine("YOUR BET ", row.bet, 2, 0);
  addLine("RETURNS ", row.returns, 3, 5);
}

Node& addRowIcon(Node& plate, const RowKind& kind) {
  Node& mask = plate.add(Mask::getCircularMask(75), {.at = plate.point(0.2, 0.45)});
  Sprite& holder = ui::addSprite(mask, kind.iconHolder);
  holder.fitInto({160, 160});
  Sprite& icon = ui::addSprite(holder, kind.icon, {.at = holder.centre()});
  // As a child of the icon the light pulses along with it, and the negative z draws it behind the
  // picture.
  ui::addSprite(icon, kLightRays, {.at = icon.centre(), .z = -1});
  return icon;
}

std::vector<Weak<Label>> addShortcuts(Node& plate, const NumberBetList& bets, const MenuItem::Handler& onTap) {
  std::vector<Weak<Label>> labels;
  for (int slot = 0; slot < kShortcuts; ++slot) {
    MenuItem& button = ui::addButton(plate, kShortcut, "", onTap);
    // On a plate 400 wide with buttons 40 wide, the four stand at 176, 236, 296 and 356.
    button.setPosition({0.44 * plate.width() + slot * 1.5 * button.width(), 0.85 * button.height()});
    // An empty text marks a free shortcut, which noteInShortcuts fills later. Bets on 7 and 32
    // give the labels 7, 32, empty, empty; bets after the fourth are left out.
    labels.emplace_back(ui::addLabel(button, slot < std::ssize(bets) ? std::to_string(bets[slot].number) : "",
                                     {.size = 25}, {.at = button.centre()}));
  }
  // The same face whether it is held or not, as the shortcuts have.
  constexpr Size kAll{70, 45};
  constexpr ui::TextStyle kAllCaption{.size = 20};
  // It shares its handler with the four shortcuts, so a tap on a shortcut does the same as one on
  // "ALL".
  ui::addButton(
      plate, {.caption = "ALL", .size = kAll, .picture = kShortcut, .style = kAllCaption, .pressedStyle = kAllCaption},
      onTap, {.at = {plate.width() - kAll.width + 10, 0.75 * kAll.height}});
  return labels;
}

}  // namespace betting
