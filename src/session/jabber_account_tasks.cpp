// The tasks of the account protocol that the controller starts itself; the shop's are in purchase_flow_calls.cpp.

#include "protocol/account/admin_message_tasks.h"
#include "protocol/account/promotion_tasks.h"
#include "protocol/account/vcard_task.h"
#include "services/log.h"
#include "session/jabber.h"

void CJabber::StartAccountListeners() {
  StartListener<talk_common::GameAdminMessageListenerTask>(
      m_signals.WhileAlive([this](const AdminMessageInfo& message) { m_signals.SignalAdminMessage.emit(message); }));
  StartListener<GameFBPostListenerTask>(
      m_signals.WhileAlive([this](Text post) { m_signals.SignalFacebookPost.emit(post); }));
}

// Reading and writing a vCard share one task type and one pair of signals, so a receiver cannot
// tell from the signal which of the two was answered. On failure the card is not passed on.
template <class Build>
void CJabber::StartVCardTask(Build build) {
  StartRequest<GetVcardInfoTask>(build, [this](bool success, const VCardInfoStrt& vcard) {
    success ? m_signals.OnVcardInfoSuccess(vcard) : m_signals.OnVcardInfoError();
  });
}

void CJabber::GetVcardInfo(const VCardInfoStrt& request) {
  // The closure is queued for the XMPP thread and may run after this call has returned, so it
  // holds copies of the request and the address, not references.
  StartVCardTask([request, to = getGameServer()](GetVcardInfoTask& task) { task.SendGetVcard(request, to); });
}

void CJabber::SetVCard(const VCardInfoStrt& request) {
  StartVCardTask([request, to = getGameServer()](GetVcardInfoTask& task) { task.SendSetVcard(request, to); });
}

// Asks the server of the settings' domain, not the game server that the other requests here go to.
// Whatever the cause of a failure, the signal carries only the text "Error".
void CJabber::GetPromotionalGames() {
  StartRequest<GamePromotionsTask>(
      [to = getBaseServer(), platform = m_settings->platform](auto& task) { task.GetPromotionalGames(to, platform); },
      [this](bool success, const std::vector<PromotionalGame>& games) {
        success ? m_signals.OnGamePromotionsSuccess(games) : m_signals.OnGamePromotionsError("Error");
      });
}

// Players is a single string or a vector of them. The closure copies either kind, and the task's
// overload is chosen by that type, so both public operations share this code and the same two
// signals.
template <class Players>
void CJabber::ReportInvitation(const Players& players, Text requestId) {
  StartRequest<FacebookInvitationTask>(
      [players, requestId, to = getGameServer()](auto& task) { task.SendFacebookInvitation(players, requestId, to); },
      [this](bool success, Text id) {
        zelvo::logDebug(kTag, "Invitation %s %s", id.c_str(), success ? "reported" : "refused");
        success ? m_signals.OnFacebookInvitationSuccess(id) : m_signals.OnFacebookInvitationError(id);
      });
}

void CJabber::SendFacebookInvitation(Text player, Text requestId) { ReportInvitation(player, requestId); }

void CJabber::SendFacebookInvitation(const std::vector<std::string>& players, Text requestId) {
  ReportInvitation(players, requestId);
}
