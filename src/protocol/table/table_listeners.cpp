/*
 * Reads the pushes that describe a table: the full snapshot, a single seat, the admin and the
 * start of a game. The snapshot is the largest: its mode is settled first, since that decides
 * whether bets and categories are read at all, and then seats, turn times and betting info are put
 * together. Seat updates share the basic seat reader with the snapshot but carry less, so they
 * cannot replace a snapshot seat as a whole.
 */
#include "protocol/table/table_listeners.h"

#include "protocol/table/wire_values.h"

namespace VYN_Tasks {
namespace {

using protocol::Reader;
using protocol::senderOf;
using protocol::toNumber;
using protocol::toNumbers;
using BetKind = SnakeLadder::InfinteModeBetType;

// `kind` is passed in because the caller has already decoded it from the category's text.
InfiniteModeBetCategory readCategory(const Reader& category, BetKind kind) {
  return {.kind = kind,
          .unit = toNumber<std::int64_t>(category.attr("unit")),
          .name = category.attr("name"),
          .odds = toNumber<float>(category.attr("odds"))};
}

InfiniteModeNumberCategory readNumberCategory(const Reader& category) {
  InfiniteModeNumberCategory result{.unit = toNumber<std::int64_t>(category.attr("unit")),
                                    .name = category.attr("name")};
  const std::vector<std::string> odds = protocol::split(category.attr("odds"), ',');
  // Both bounds are needed, as the server sets the length of the list and the record has a fixed
  // number of slots. Surplus odds are dropped, and slots without a value keep their default.
  for (std::size_t i = 0; i < odds.size() && i < result.odds.size(); ++i) result.odds[i] = toNumber<float>(odds[i]);
  return result;
}

std::optional<InfiniteModeBettingInfo> readBettingInfo(const Reader& query) {
  // No value means that the push had no categories at all. Once one is present, a category that is
  // not mentioned keeps its defaults in `info`.
  if (!query.has("betcategory")) return std::nullopt;
  InfiniteModeBettingInfo info;
  for (const Reader& category : query.children("betcategory")) {
    const auto kind = protocol::betKindOf(category.text());
    if (kind == BetKind::Number) info.number = readNumberCategory(category);
    // The comparison is true only when the optional holds a value, so `*kind` may be read here.
    if (kind == BetKind::Goti) info.goti = readCategory(category, *kind);
    if (kind == BetKind::Ladder) info.ladder = readCategory(category, *kind);
  }
  return info;
}

// The bets on squares come as three comma lists that are paired by position.
void readColumn(const std::string& list, std::int64_t InfiniteModeNumberBet::*field,
                std::vector<InfiniteModeNumberBet>& bets) {
  // An absent column is allowed and leaves the field at its default in all bets.
  if (list.empty()) return;
  const std::vector<std::int64_t> values = toNumbers<std::int64_t>(list);
  // Checked before anything is written, because a longer list would index past the bets. For
  // squares 5, 9, 12, two amounts fill the first two bets and leave the third at its default,
  // while four amounts throw.
  if (values.size() > bets.size()) throw protocol::MalformedMessage("more amounts than squares bet on");
  for (std::size_t i = 0; i < values.size(); ++i) bets[i].*field = values[i];
}

InfiniteModeNumberBets readNumberBets(const Reader& category) {
  InfiniteModeNumberBets result;
  // The squares must be read first, as they create the bets that the two columns below fill in. If
  // there are none, any amount makes readColumn throw.
  if (const std::string squares = category.text("betplaced_number"); !squares.empty()) {
    for (const std::int32_t square : toNumbers<std::int32_t>(squares)) result.bets.push_back({.number = square});
  }
  readColumn(category.text("betplaced_amount"), &InfiniteModeNumberBet::amount, result.bets);
  readColumn(category.text("betwining_amount"), &InfiniteModeNumberBet::winnings, result.bets);
  return result;
}

InfiniteModeCategoryBet readCategoryBet(const Reader& category, BetKind kind) {
  return {.kind = kind,
          .placed = category.number<std::int64_t>("betplaced"),
          .winnings = category.number<std::int64_t>("betwining")};
}

std::optional<InfiniteModePlayerBetInfo> readPlayerBets(const Reader& player) {
  // Distinguishes a player without bet data from one whose categories are present but hold
  // nothing.
  if (!player.has("bet_category")) return std::nullopt;
  InfiniteModePlayerBetInfo bets;
  for (const Reader& category : player.children("bet_category")) {
    const auto kind = protocol::betKindOf(category.attr("type"));
    if (kind == BetKind::Number) bets.number = readNumberBets(category);
    if (kind == BetKind::Goti) bets.goti = readCategoryBet(category, *kind);
    if (kind == BetKind::Ladder) bets.ladder = readCategoryBet(category, *kind);
  }
  return bets;
}

// What the seat push and the snapshot have in common.
PlayerInfoStruct readSeat(const Reader& player) {
  // When `start_money` is missing, the money left now stands in for it, so the seat starts out
  // with no gain or loss.
  return {.playerid = player.text("playerid"),
          .playercolor = player.text("playercolor"),
          .position = player.text("position"),
          .name = player.text("name"),
          .money_left = player.text("money_left"),
          .start_money = player.text("start_money", player.text("money_left")),
          .bet = player.text("bet")};
}

PlayerInfoStruct readSnapshotSeat(const Reader& player, bool endless) {
  PlayerInfoStruct seat = readSeat(player);
  // Passing the current value as the fallback keeps the record's own default when the field is
  // missing; `moneywon` below works the same way.
  seat.tutorial = player.text("tutorial", seat.tutorial);
  // In a classic game these fields keep their defaults even if the push contains them.
  if (endless) {
    seat.ladderBetStatus = player.text("ladderbetstatus");
    seat.gotiBetStatus = player.text("gotibetstatus");
    seat.numberBetStatus = player.text("numberbetstatus");
    seat.moneywon = player.text("moneywon", seat.moneywon);
    seat.betInfo = readPlayerBets(player);
  }
  return seat;
}

// A snapshot arrives in mid-turn: `timeout` is what is left of `maxtimeout`.
protocol::TimeWindow readRunningTurn(const Reader& query) {
  // The start is worked back from the end. With `maxtimeout` 30 and `timeout` 12, the turn ends 12
  // seconds from now and began 18 seconds ago, so a countdown resumes partway instead of starting
  // afresh. Without `timeout` no turn is running and the window stays at its default.
  const double length = protocol::secondsOf(query, "maxtimeout");
  if (!query.has("timeout")) return {};
  const double end = protocol::timeoutWindowOf(query).end;
  return {.start = end - length, .end = end};
}

}  // namespace

VYNTableInfoStruct TableInformationListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  // Any other text, or none, counts as classic.
  const bool endless = query.text("mode") == "infinite";
  const protocol::TimeWindow turn = readRunningTurn(query);
  // Kept in a variable because both the player count and the list come from it. The initialisers
  // below run in order, so the size is taken before `players` moves the rows away; that order must
  // stay.
  auto seats = query.rows("player", [endless](const Reader& player) { return readSnapshotSeat(player, endless); });
  return {.tableJid = senderOf(iq),
          .type = query.text("type"),
          .tableState = query.text("tablestate"),
          .turnStart = turn.start,
          .turnEnd = turn.end,
          .playerTurn = query.text("player_turn"),
          .leader = query.text("leader"),
          .potMoney = query.text("pot_money"),
          .playerCount = std::to_string(seats.size()),
          .bootValue = query.text("bootvalue"),
          .admin = query.text("admin"),
          .mode = endless ? SnakeLadder::GameMode::Infinite : SnakeLadder::GameMode::Classic,
          .players = std::move(seats),
          .bettingInfo = endless ? readBettingInfo(query) : std::nullopt};
}

PlayerInfoStruct SeatUpdateListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  // Tutorial flag, bet statuses and bet info are not read from this push, so their defaults here
  // say nothing about the player.
  PlayerInfoStruct seat = readSeat(Query(iq).child("player"));
  // Set only for a seat that arrives alone; seats in a snapshot leave it unset, as the enclosing
  // record names the table.
  seat.tableJid = senderOf(iq);
  return seat;
}

UpdateAdminInfo SessionScreenAdminListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.tableJid = senderOf(iq), .admin = query.text("admin"), .error = query.text("error")};
}

// The boot and pot amounts are passed on as text, not converted or checked here.
GameStartInfo GameStartListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.tableJid = senderOf(iq),
          .boot = query.text("boot"),
          .potMoney = query.text("pot_money"),
          .error = query.text("error")};
}

}  // namespace VYN_Tasks
