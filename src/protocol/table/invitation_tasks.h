#pragma once

// Invitations to private tables.

#include "protocol/query_tasks.h"
#include "protocol/table/invitation_records.h"

namespace game_tasks {

// Invites friends to the table that the player has just created.
class GameChallengeTask : public protocol::QueryRequest<FriendChallengeStruct> {
 public:
  GameChallengeTask() : QueryRequest("vyn:iq:invitefriend") {}
  void SendGameChallenge(const xmpp::Jid& table, const std::vector<std::string>& friendIds);
  FriendChallengeStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace game_tasks

namespace VYN_Tasks {

// Fetches the invitations that are still pending.
class GetGameInvitationsTask : public protocol::QueryRequest<OfflineInvitations> {
 public:
  GetGameInvitationsTask() : QueryRequest("vyn:iq:invitations") {}
  void GetGameInvitations(const std::string& to);
  OfflineInvitations ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

class GameChallengeReplyTask : public protocol::QueryRequest<FriendChallengeReplyStruct> {
 public:
  GameChallengeReplyTask() : QueryRequest("vyn:iq:invitereply") {}
  // `source` says where the player answered, such as "ingame".
  void ReplyGameChallenge(const xmpp::Jid& table, bool accept, const std::string& sender, const std::string& source);
  FriendChallengeReplyStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

// An invitation, or its withdrawal.
class GameChallengeListenerTask : public protocol::QueryListener<GameChallengeStruct> {
 public:
  GameChallengeListenerTask() : QueryListener("vyn:iq:invitation") {}
  GameChallengeStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

class FriendInviteCancelListener : public protocol::QueryListener<FriendInviteCancelInfo> {
 public:
  FriendInviteCancelListener() : QueryListener("vyn:iq:broadcast:cancelinvite") {}
  FriendInviteCancelInfo ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
