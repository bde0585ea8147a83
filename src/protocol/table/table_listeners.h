#pragma once

// The pushes that set a table up.

#include "protocol/query_tasks.h"
#include "protocol/table/table_records.h"

namespace VYN_Tasks {

class TableInformationListenerTask : public protocol::QueryListener<VYNTableInfoStruct> {
 public:
  TableInformationListenerTask() : QueryListener("vyn:iq:tableinfo") {}
  VYNTableInfoStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class SeatUpdateListenerTask : public protocol::QueryListener<PlayerInfoStruct> {
 public:
  SeatUpdateListenerTask() : QueryListener("vyn:iq:updateseat") {}
  PlayerInfoStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class SessionScreenAdminListener : public protocol::QueryListener<UpdateAdminInfo> {
 public:
  SessionScreenAdminListener() : QueryListener("vyn:iq:updateadmin") {}
  UpdateAdminInfo ExtractFromPacket(const xmpp::Element& iq) override;
};

class GameStartListenerTask : public protocol::QueryListener<GameStartInfo> {
 public:
  GameStartListenerTask() : QueryListener("vyn:iq:startgame") {}
  GameStartInfo ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
