#pragma once

#include <string_view>

#include "betting/table_bets.h"
#include "engine/label.h"
#include "engine/menu.h"

// The pieces of one row of the betting panel. Each is added to the row's plate.
namespace betting {

// What goes with one of the names that the server gives its kinds of bet.
struct RowKind {
  std::string_view name;
  InfinteModeBetType kind;
  const char* info;
  const char* analyticsEvent;
  const char* icon;  // The number row has a picker instead.
  const char* iconHolder;
};

// Null for any other name.
const RowKind* rowKindNamed(std::string_view name);

engine::Node& addRowPlate(engine::Node& cell);
// With a button that explains the kind of bet.
void addRowTitle(engine::Node& plate, const std::string& name);
// A lamp for each colour, lit if its player has a bet of that kind.
void addBettorMarkers(engine::Node& plate, const RowKind* kind);
// These two take their height as a share of the plate's.
engine::Label& addOdds(engine::Node& plate, float odds, double height);
engine::MenuItem& addBetButton(engine::Node& plate, std::int64_t unit, double height);
// The player's bet and returns, under the button.
void addOwnAmounts(engine::Node& plate, const engine::Node& button, const BettingStruct& row);
engine::Node& addRowIcon(engine::Node& plate, const RowKind& kind);

// The four shortcut buttons and "ALL". Gives the labels of the four, which show the player's first number bets.
std::vector<engine::Weak<engine::Label>> addShortcuts(engine::Node& plate, const NumberBetList& bets,
                                                      const engine::MenuItem::Handler& onTap);

}  // namespace betting
