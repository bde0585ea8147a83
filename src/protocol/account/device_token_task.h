#pragma once

#include "protocol/plain_tasks.h"

// Registers a device token. The push token goes through the session's `SetPushTokenTask` instead.
class SetDeviceTokenTask : public protocol::PlainRequest {
 public:
  SetDeviceTokenTask() : PlainRequest("SetDeviceTokenTask") {}
  xmpp::Status SendSetDeviceToken(const std::string& token);

  sigc::signal<void()> SignalDeviceTokenSet;
  sigc::signal<void()> SignalDeviceTokenError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;
};
