#pragma once

#include "protocol/query_tasks.h"
#include "records/promotion_records.h"

// Fetches the other games to advertise.
class GamePromotionsTask : public protocol::QueryRequest<std::vector<PromotionalGame>> {
 public:
  GamePromotionsTask() : QueryRequest("game:iq:promotions") {}
  xmpp::Status GetPromotionalGames(const xmpp::Jid& to, const std::string& platform);
  std::vector<PromotionalGame> ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

// Reports whom the player invited through the social network. The result is the request id, whatever the reply.
class FacebookInvitationTask : public protocol::QueryRequest<std::string> {
 public:
  FacebookInvitationTask() : QueryRequest("game:iq:facebook:invitation") {}
  xmpp::Status SendFacebookInvitation(const std::string& player, const std::string& requestId, const xmpp::Jid& to);
  xmpp::Status SendFacebookInvitation(const std::vector<std::string>& players, const std::string& requestId,
                                      const xmpp::Jid& to);
  std::string ExtractFromPacket(bool success, const xmpp::Element& reply) override;

 private:
  std::string m_requestId;
};
