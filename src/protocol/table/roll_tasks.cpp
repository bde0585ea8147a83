/*
 * Sends the request to roll and turns the pushed outcome into one DiceNumberReceivedStruct. Small
 * readers each handle one detail element of the push; a detail that is absent becomes an empty
 * optional, so consumers test for it before use. Endless-mode wins and button states come as
 * repeated rows and are gathered into lists. Nothing is calculated here: amounts and squares are
 * passed on as the server sent them.
 */
#include "protocol/table/roll_tasks.h"

#include <map>

#include "protocol/table/wire_values.h"

namespace VYN_Tasks {
namespace {

using protocol::Reader;
using protocol::toNumber;
using BetKind = SnakeLadder::InfinteModeBetType;

LadderClimbTransaction readLadderClimb(const Reader& detail) {
  return {.newPosition = detail.text("newposition"),
          .playerAdd = detail.text("playeradd"),
          .potSub = detail.text("potsub")};
}

SnakeBiteTransaction readSnakeBite(const Reader& detail) {
  return {.newPosition = detail.text("newposition"),
          .playerSub = detail.text("playersub"),
          .potAdd = detail.text("potadd")};
}

// There is one winner but possibly several losers, and `loserSub` applies to each: two losers and
// a `playersub` of 50 mean 50 from each, not 25.
GotiPeetnaTransaction readGotiPeetna(const Reader& detail) {
  const Reader winner = detail.child("winner");
  const Reader loser = detail.child("loser");
  return {.winner = winner.text("player"),
          .winnerAdd = winner.text("playeradd"),
          .losers = loser.texts("player"),
          .loserSub = loser.text("playersub")};
}

JackpotTransaction readJackpot(const Reader& detail) {
  return {.winners = detail.texts("player"),
          .playerAdd = detail.text("playeradd"),
          .potSub = detail.text("potsub"),
          .previousNumbers = detail.text("prev_numbers")};
}

// Reads one winner row of any of the three kinds: the player is the row's own text, the amount an
// attribute.
template <class Win>
Win readWin(const Reader& row) {
  Win win{.player = row.text(), .amount = toNumber<std::int64_t>(row.attr("amount"))};
  // Checked at compile time, so the line exists only for the win type that has a `number` member;
  // the goti and ladder types would not compile without the check.
  if constexpr (requires { win.number; }) win.number = toNumber<std::int32_t>(row.attr("number"));
  return win;
}

std::optional<InfiniteMode_BetWinStruc> readBetWins(const Reader& query) {
  InfiniteMode_BetWinStruc wins{.numberWins = query.rows("numbet_winner", readWin<InfiniteMode_NumberBetWinStruc>),
                                .gotiWins = query.rows("gotibet_winner", readWin<InfiniteMode_GotiPeetnaBetWinStruc>),
                                .ladderWins = query.rows("ladbet_winner", readWin<InfiniteMode_LadderBetWinStruc>)};
  // Gives no value rather than three empty lists, so a present `betWins` always holds at least one
  // win.
  if (wins.numberWins.empty() && wins.gotiWins.empty() && wins.ladderWins.empty()) return std::nullopt;
  return wins;
}

// Each `betstatus` speaks of one button; they are gathered by player, in the order of first mention.
std::vector<InfiniteBetButtonsState> readButtonStates(const Reader& query) {
  std::vector<InfiniteBetButtonsState> states;
  std::map<std::string, std::size_t> indexOfPlayer;
  for (const Reader& button : query.children("betstatus")) {
    // The size before the push is the index the new entry will get. For rows A, B, A the map holds
    // A at 0 and B at 1, and the third row finds 0 again and adds nothing. Indexes stay valid when
    // the vector grows, which pointers would not.
    const auto [entry, isNew] = indexOfPlayer.try_emplace(button.text(), states.size());
    if (isNew) states.push_back({.player = button.text()});
    InfiniteBetButtonsState& state = states[entry->second];

    const auto kind = protocol::betKindOf(button.attr("type"));
    // A later row for the same player and button overwrites the earlier one. A row of another or
    // unknown type sets no status, but its player still gets an entry.
    if (kind == BetKind::Number) state.numberStatus = button.attr("status");
    if (kind == BetKind::Goti) state.gotiStatus = button.attr("status");
    if (kind == BetKind::Ladder) state.ladderStatus = button.attr("status");
  }
  return states;
}

}  // namespace

void DiceClickedNotifierTask::DiceClickedNotifier(const std::string& table) {
  MakeQuery(protocol::kSet, xmpp::Jid(table));
}

DiceNumberReceivedStruct DiceNumberListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  // Read without an optional, because its three fields sit directly in the record; they are not
  // grouped as the other details are.
  const Reader betting = query.child("betting_detail");
  // `newposition` occurs in the query and again in the ladder and snake details. Each is read from
  // its own element, so a climb keeps both the square the dice led to and the top of the ladder.
  return {.tableJid = protocol::senderOf(iq),
          .currentPlayer = query.text("current_player"),
          .diceValue = query.text("dice_roll"),
          .sixCount = query.text("sixcount"),
          .leader = query.text("leader"),
          .newPosition = query.text("newposition"),
          .turnCancel = query.text("turn_cancel"),
          .betPotSub = betting.text("potsub"),
          .betReward = betting.text("betreward"),
          .betWinners = betting.texts("playerwon"),
          .ladderClimb = query.optional("ladderclimb_detail", readLadderClimb),
          .snakeBite = query.optional("snakebite_detail", readSnakeBite),
          .gotiPeetna = query.optional("gotipeetna_detail", readGotiPeetna),
          .jackpot = query.optional("jackpot_details", readJackpot),
          .betWins = readBetWins(query),
          .buttonStates = readButtonStates(query),
          .error = query.text("error")};
}

}  // namespace VYN_Tasks
