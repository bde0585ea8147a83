/*
 * Declares the leaderboard and player card queries, each pairing a request with the reader of its
 * reply. The leaderboard tasks share one way to build and one way to parse, kept in their base,
 * and add a namespace and a public method.
 */
#pragma once

#include "protocol/query_tasks.h"
#include "records/leaderboard_records.h"

namespace talk_common {

// The two leaderboards differ only in their namespace.
class LeaderBoardRequest : public protocol::QueryRequest<LeaderBoardInfo> {
 public:
  LeaderBoardInfo ExtractFromPacket(bool success, const xmpp::Element& reply) override;

 protected:
  using QueryRequest::QueryRequest;
  // Protected, so callers go through a derived class, whose constructor has supplied the
  // namespace.
  void Build(const xmpp::Jid& to, const std::string& version);
};

// The player's friends.
class GetLeaderBoardTask : public LeaderBoardRequest {
 public:
  GetLeaderBoardTask() : LeaderBoardRequest("vyn:iq:leaderboard") {}
  void GetLeaderBoard(const xmpp::Jid& to, const std::string& version) { Build(to, version); }
};

// Has the same request and record as GetLeaderBoardTask, so a change to the base reaches both.
class GetGlobalLeaderBoardTask : public LeaderBoardRequest {
 public:
  GetGlobalLeaderBoardTask() : LeaderBoardRequest("vyn:iq:globalleaderboard") {}
  void GetGlobalLeaderBoard(const xmpp::Jid& to, const std::string& version) { Build(to, version); }
};

}  // namespace talk_common

namespace game_tasks {

class GetPlayerInfoTask : public protocol::QueryRequest<VynPlayerStruct> {
 public:
  GetPlayerInfoTask() : QueryRequest("vyn:iq:playerinfo") {}
  // An empty `player` asks for the own card.
  void GetPlayerInfo(const xmpp::Jid& to, const std::string& player, const std::string& version);
  VynPlayerStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace game_tasks
