#pragma once

#include "protocol/query_tasks.h"
#include "protocol/table/turn_records.h"

namespace VYN_Tasks {

class PlayerTurnListenerTask : public protocol::QueryListener<TurnReceivedStruct> {
 public:
  PlayerTurnListenerTask() : QueryListener("vyn:iq:broadcast:turn") {}
  TurnReceivedStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class TableUpdateListenerTask : public protocol::QueryListener<TableUpdateReceivedStruct> {
 public:
  TableUpdateListenerTask() : QueryListener("vyn:iq:tableupdate") {}
  TableUpdateReceivedStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class UpdateMoneyOnTable : public protocol::QueryListener<UpdateMoneyOnTableStruct> {
 public:
  UpdateMoneyOnTable() : QueryListener("game:iq:broadcast:tablemoneyupdate") {}
  UpdateMoneyOnTableStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class DebugMessageListener : public protocol::QueryListener<DebugMessageStruct> {
 public:
  DebugMessageListener() : QueryListener("vyn:iq:debugmsg") {}
  DebugMessageStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
