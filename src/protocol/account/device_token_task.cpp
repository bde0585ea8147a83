#include "protocol/account/device_token_task.h"

xmpp::Status SetDeviceTokenTask::SendSetDeviceToken(const std::string& token) {
  return Build(protocol::kSet, {},
               [&](xmpp::Element& iq) { protocol::addQuery(iq, "jabber:iq:deviceid").add("token", token); });
}

void SetDeviceTokenTask::OnReply(bool success, const xmpp::Element& /*reply*/) {
  (success ? SignalDeviceTokenSet : SignalDeviceTokenError)();
}
