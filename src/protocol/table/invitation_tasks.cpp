/*
 * Sends, fetches and answers invitations to private tables, and reads the pushes about them.
 * Pushed and pending invitations go through one shared reader, so both give the same record. The
 * request classes also turn a failed reply into an error text, with a fixed English fallback for
 * two kinds of failed send and one of failed fetch.
 */
#include "protocol/table/invitation_tasks.h"

using protocol::kGet;
using protocol::kSet;
using protocol::Reader;

namespace game_tasks {

void GameChallengeTask::SendGameChallenge(const xmpp::Jid& table, const std::vector<std::string>& friendIds) {
  MakeQuery(kSet, table).addEach("id", friendIds);
}

FriendChallengeStruct GameChallengeTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  // An empty `error` is the only sign of success in this record.
  if (success) return {};
  return {.error = Error(reply, "An error occured while sending game request.")};
}

}  // namespace game_tasks

namespace VYN_Tasks {
namespace {

// The push and the pending list differ in where they say the table, and in what they call its cost.
GameChallengeStruct readInvitation(const Reader& invitation, std::string table, std::string_view costName) {
  // `withdrawn` depends on the presence of `destroy` alone; its content is not looked at. The
  // other fields are read the same way for an invitation and its withdrawal.
  return {.tableJid = std::move(table),
          .sender = invitation.text("sender"),
          .senderName = invitation.text("sendername"),
          .message = invitation.text("msg"),
          .tableType = invitation.text("tabletype"),
          .tableCost = invitation.text(costName),
          .tablePassword = invitation.text("table_invite_password"),
          .tableOwner = invitation.text("table_owner"),
          .withdrawn = invitation.has("destroy")};
}

// A pending invitation names its table inside its own row, since one reply lists invitations to
// several tables and its sender cannot tell them apart.
GameChallengeStruct readPendingInvitation(const Reader& invitation) {
  return readInvitation(invitation, invitation.text("tableid"), "ticketcost");
}

}  // namespace

void GetGameInvitationsTask::GetGameInvitations(const std::string& to) { MakeQuery(kGet, xmpp::Jid(to)); }

OfflineInvitations GetGameInvitationsTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply, "Error retrieving game requests")};
  return {.invitations = Query(reply).rows("invitation", readPendingInvitation)};
}

void GameChallengeReplyTask::ReplyGameChallenge(const xmpp::Jid& table, bool accept, const std::string& sender,
                                                const std::string& source) {
  // Declining sends the query with nothing in it, so `source` and `sender` reach the server only
  // with an acceptance.
  const protocol::Builder query = MakeQuery(kSet, table);
  // The server tells the three apart by their position.
  if (accept) query.addEach("accept", {"yes", source, sender});
}

FriendChallengeReplyStruct GameChallengeReplyTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (success) return {};
  const std::string error = Error(reply, "An error occured while sending game request reply.");
  // Looked up directly under the reply, not in its query. If the element is there, its text
  // decides; otherwise the error text is compared with "yes". A failed reply with accept "yes"
  // thus gives `refused` false while `error` is still filled, so callers must judge by `refused`.
  const Reader accept(reply.child(Namespace(), "accept"));
  return {.refused = (accept ? accept.text() : error) != "yes", .error = error};
}

GameChallengeStruct GameChallengeListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  return readInvitation(Query(iq), iq.attr("from"), "tablecost");
}

// Unlike the invitation push, this one takes its table from senderOf, so the two table texts may
// differ in form and should be compared as JIDs.
FriendInviteCancelInfo FriendInviteCancelListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.tableJid = protocol::senderOf(iq), .message = query.text("msg"), .error = query.text("error")};
}

}  // namespace VYN_Tasks
