#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/rules/roll.h"
#include "xmpp/element.h"

// The queries that a table pushes.
namespace server::messages {

using Millis = std::chrono::milliseconds;

// What a snapshot says beyond the game itself.
struct TableState {
  std::string_view name;  // As the client knows it, such as "wait_for_players".
  std::string admin;      // Empty at a public table.
  Millis timeLeft;
  Millis timeAllowed;
  std::string novice;  // The player who is to be shown the introduction to the endless mode, if any.
};

std::optional<BetKind> betKindNamed(std::string_view name);

xmpp::Element snapshot(const Game& game, const TableState& state);
xmpp::Element newSeat(const Seat& seat);
xmpp::Element newAdmin(const std::string& admin);
xmpp::Element start(const Game& game);
xmpp::Element bettingWindow(Millis length);
xmpp::Element diceBet(const Seat& seat);
// For a bet of `amount` that has just been added to the seat's stake on `spot`.
xmpp::Element betEcho(const Seat& seat, Spot spot, Coins amount);
xmpp::Element money(const std::string& player, Coins money);
xmpp::Element turn(const Game& game, Millis length);
xmpp::Element roll(const Game& game, const Roll& roll);
xmpp::Element winner(const Game& game, const Result& result, Millis countdown);

xmpp::Element automaticRoll(const Seat& seat);
xmpp::Element playerLeft(const std::string& player);
xmpp::Element playerKicked(const std::string& player);
xmpp::Element tableEnded(bool expired);

}  // namespace server::messages
