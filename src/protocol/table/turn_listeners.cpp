#include "protocol/table/turn_listeners.h"

#include "protocol/table/wire_values.h"

namespace VYN_Tasks {

using protocol::Reader;
using protocol::senderOf;

TurnReceivedStruct PlayerTurnListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  const protocol::TimeWindow turn = protocol::timeoutWindowOf(query);
  return {.tableJid = senderOf(iq),
          .player = query.text("player"),
          .turnStart = turn.start,
          .turnEnd = turn.end,
          .diceBetCharge = query.optionalNumber<std::int64_t>("dicebet_charge")};
}

TableUpdateReceivedStruct TableUpdateListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  // An empty `kill` still ends the table, so it must not read like a missing one.
  const bool emptyKill = query.has("kill") && query.text("kill").empty();
  return {.tableJid = senderOf(iq),
          .playerKicked = query.text("playerkicked"),
          .autoDiceRoll = query.text("auto_dice_roll"),
          .playerLeft = query.text("player_left"),
          .kill = emptyKill ? "false" : query.text("kill"),
          .error = query.text("error")};
}

UpdateMoneyOnTableStruct UpdateMoneyOnTable::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.tableJid = senderOf(iq),
          .player = query.text("player"),
          .finalMoney = query.text("finalmoney"),
          .moneyX = query.text("moneyx"),
          .error = query.text("error")};
}

DebugMessageStruct DebugMessageListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.message = query.text("msg"), .error = query.text("error")};
}

}  // namespace VYN_Tasks
