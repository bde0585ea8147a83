/*
 * Declares the two steps of returning to a table: CheckActiveGameTask yields the table's JID,
 * which the caller passes to JoinActiveGameTask with the player's choice. Neither class starts the
 * other, so the caller must skip the second step when the JID is empty.
 */
#pragma once

// Finding the way back to a running table after a new login.

#include "protocol/query_tasks.h"
#include "protocol/table/rejoin_records.h"

namespace talk_common {

class CheckActiveGameTask : public protocol::QueryRequest<ActiveGameCheckStruct> {
 public:
  CheckActiveGameTask() : QueryRequest("game:iq:activetable") {}
  void GetActiveTable(const xmpp::Jid& to);
  ActiveGameCheckStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

class JoinActiveGameTask : public protocol::QueryRequest<JoinActiveGameStruct> {
 public:
  JoinActiveGameTask() : QueryRequest("game:iq:joinactivetable") {}
  void JoinActiveTable(const xmpp::Jid& table, const std::string& choice);
  JoinActiveGameStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace talk_common
