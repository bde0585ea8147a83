#pragma once

#include <string>

#include "session/task_templates.h"

// Tells the server the device's push-messaging token; an empty one switches push messages off.
class SetPushTokenTask : public XmppRequestTask {
 public:
  SetPushTokenTask() : XmppRequestTask(xmpp::HandlerLevel::Single) {}

  xmpp::Status SendSetPushToken(const std::string& token);

  sigc::signal<void()> SignalSuccess;
  sigc::signal<void()> SignalError;

 private:
  static std::string NextId();
  void OnReply(bool success, const xmpp::Element& reply) override;
};
