/*
 * Asks where the player still sits, then sends the player's choice to that table, and reads both
 * answers.
 */
#include "protocol/table/rejoin_tasks.h"

namespace talk_common {

using protocol::kGet;

void CheckActiveGameTask::GetActiveTable(const xmpp::Jid& to) { MakeQuery(kGet, to); }

ActiveGameCheckStruct CheckActiveGameTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  // `table` stays empty here as well, so only a non-empty `error` tells a failure from a player
  // who sits nowhere.
  if (!success) return {.error = Query(reply).text("error")};
  return {.table = xmpp::Jid(Query(reply).text("table"))};
}

void JoinActiveGameTask::JoinActiveTable(const xmpp::Jid& table, const std::string& choice) {
  MakeQuery(kGet, table).add("choice", choice);
}

JoinActiveGameStruct JoinActiveGameTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  // The table and choice are filled on failure too; bare() drops the resource.
  return {.from = xmpp::Jid(reply.attr("from")).bare(),
          .choice = Query(reply).text("choice"),
          .error = success ? "" : Error(reply)};
}

}  // namespace talk_common
