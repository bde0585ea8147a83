#pragma once

#include <string>

#include "session/session_types.h"
#include "xmpp/task.h"

// Sends one chat message.
class MessageOutTask : public xmpp::SendingTask {
 public:
  xmpp::Status Send(const xmpp::Jid& recipient, const std::string& text);
  xmpp::Status SendGroup(const xmpp::Jid& room, const std::string& text);
};

// Takes every incoming message and emits at most one signal for it, on the XMPP thread.
class MessagePushTask : public xmpp::XmppTask {
 public:
  using Text = const std::string&;

  MessagePushTask() : XmppTask(xmpp::HandlerLevel::Type) {}

  sigc::signal<void(const xmpp::Jid& sender, Text text, MessageReceivedType kind, bool delayed)> SignalMessage;
  sigc::signal<void(const xmpp::Jid& sender, Text body, Text subject)> SignalNormalMessage;
  // A message of no known type that says when it was sent.
  sigc::signal<void(const xmpp::Jid& sender, Text body, MessageReceivedType kind, bool delayed, Text stamp)>
      SignalStampedMessage;

 protected:
  bool HandleStanza(const xmpp::Element& stanza) override;
  State ProcessStart() override;

 private:
  void Classify(const xmpp::Element& message);
};
