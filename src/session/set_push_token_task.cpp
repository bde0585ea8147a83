/*
 * Builds the `iq` that carries a push token, keeps it as the task's request, and turns the outcome
 * of the reply into one of two signals.
 */
#include "session/set_push_token_task.h"

#include "session/request_ids.h"

xmpp::Status SetPushTokenTask::SendSetPushToken(const std::string& token) {
  if (IsStarted()) return xmpp::Status::BadState;
  xmpp::Element iq = xmpp::makeIq("set", {}, NextId());
  iq.addChild("jabber:iq:devicetoken", "query").addTextChild("token", token).addTextChild("platform", "android_gcm");
  return Keep(std::move(iq));
}

std::string SetPushTokenTask::NextId() {
  constexpr std::string_view kKind = "SetPushTokenTask";
  return std::string(kKind) + std::to_string(nextRequestNumber(kKind));
}

// Called from `HandleStanza`, so receivers run on the XMPP thread, not on the game thread.
void SetPushTokenTask::OnReply(bool success, const xmpp::Element& /*reply*/) {
  (success ? SignalSuccess : SignalError).emit();
}
