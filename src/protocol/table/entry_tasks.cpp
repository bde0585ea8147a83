/*
 * Builds the requests for joining, creating, leaving and starting a table. The first two go to a
 * JID that the caller chooses, the others to the table, whose address is their whole content.
 */
#include "protocol/table/entry_tasks.h"

namespace VYN_Tasks {
namespace {

using protocol::kSet;
using SnakeLadder::GameMode;

std::string_view wireName(GameMode mode) {
  switch (mode) {
    case GameMode::Classic:
      return "classic";
    case GameMode::Infinite:
      return "infinite";
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers can warn
  // about a new mode that has no case.
  return {};
}

}  // namespace

void JoinPublicGameTask::JoinPublicGame(const xmpp::Jid& to, GameMode mode, const std::string& cost,
                                        const std::string& tableId) {
  MakeQuery(kSet, to).addUnlessEmpty("tableid", tableId).add("type", wireName(mode)).add("tablecost", cost);
}

void JoinPrivateGameTask::JoinPrivateGame(const xmpp::Jid& to, const std::string& cost) {
  MakeQuery(kSet, to).add("tablecost", cost);
}

void PlayerLeaveTableTask::LeaveTable(const std::string& table) { MakeQuery(kSet, xmpp::Jid(table)); }

void SessionStartGameRequest::JoinTable(const std::string& table) { MakeQuery(kSet, xmpp::Jid(table)); }

}  // namespace VYN_Tasks
