/*
 * Asks for promoted games and reports invitations, both as get queries whose results ignore the
 * success flag.
 */
#include "protocol/account/promotion_tasks.h"

using protocol::kGet;

xmpp::Status GamePromotionsTask::GetPromotionalGames(const xmpp::Jid& to, const std::string& platform) {
  // A task that is already running is refused before MakeQuery, so the query under way is left as
  // it is.
  if (IsStarted()) return xmpp::Status::BadState;
  MakeQuery(kGet, to).declaring().add("platform", platform);
  return xmpp::Status::Ok;
}

std::vector<PromotionalGame> GamePromotionsTask::ExtractFromPacket(bool /*success*/, const xmpp::Element& reply) {
  // A failed reply takes this path too, so without app rows it looks the same as an empty list.
  return Query(reply).rows("app", [](const protocol::Reader& app) {
    return PromotionalGame{.name = app.text("name"), .imageurl = app.text("imageurl"), .applink = app.text("applink")};
  });
}

xmpp::Status FacebookInvitationTask::SendFacebookInvitation(const std::string& player, const std::string& requestId,
                                                            const xmpp::Jid& to) {
  // Wraps the one player in a list, so both overloads send the same form of query.
  return SendFacebookInvitation(std::vector{player}, requestId, to);
}

xmpp::Status FacebookInvitationTask::SendFacebookInvitation(const std::vector<std::string>& players,
                                                            const std::string& requestId, const xmpp::Jid& to) {
  m_requestId = requestId;
  // Writes one player element per entry, then a single requestid for them all.
  MakeQuery(kGet, to).declaring().addEach("player", players).add("requestid", requestId);
  return xmpp::Status::Ok;
}

std::string FacebookInvitationTask::ExtractFromPacket(bool /*success*/, const xmpp::Element& /*reply*/) {
  return m_requestId;
}
