#include "session/message_tasks.h"

#include "xmpp/namespaces.h"

namespace {

xmpp::Element makeMessage(const xmpp::Jid& to, std::string_view type, const std::string& text) {
  xmpp::Element message(xmpp::kClientNs, "message");
  message.setAttr("to", to.str()).setAttr("type", type).addTextChild("body", text);
  return message;
}

std::string describe(const xmpp::Element& error) {
  if (!error.hasAttr("code")) return "error";
  const xmpp::Element* text = error.child(xmpp::kStanzaErrorNs, "text");
  return error.attr("code") + ':' + (text ? text->text() + ':' : error.text());
}

}  // namespace

xmpp::Status MessageOutTask::Send(const xmpp::Jid& recipient, const std::string& text) {
  return Keep(makeMessage(recipient, "chat", text));
}

xmpp::Status MessageOutTask::SendGroup(const xmpp::Jid& room, const std::string& text) {
  xmpp::Element message = makeMessage(room, "groupchat", text);
  message.addChild("jisp:x:jep-0038", "x");
  return Keep(std::move(message));
}

bool MessagePushTask::HandleStanza(const xmpp::Element& stanza) {
  if (!stanza.is(xmpp::kClientNs, "message")) return false;
  QueueStanza(stanza);
  return true;
}

xmpp::XmppTask::State MessagePushTask::ProcessStart() {
  const std::optional<xmpp::Element> message = NextStanza();
  if (!message) return State::Blocked;
  Classify(*message);
  return State::Start;
}

void MessagePushTask::Classify(const xmpp::Element& message) {
  using Kind = MessageReceivedType;
  const xmpp::Jid sender(message.attr("from"));
  const std::string& type = message.attr("type");
  const xmpp::Element* body = message.child("body");
  const xmpp::Element* subject = message.child("subject");
  const xmpp::Element* delay = message.child(xmpp::kDelayNs, "x");
  const bool fromBot = message.child("bot") != nullptr;
  const auto report = [&](Text text, Kind kind) { SignalMessage.emit(sender, text, kind, delay != nullptr); };

  if (const xmpp::Element* error = message.child("error"); error && type == "error") {
    return report("error:" + describe(*error) + message.childText("body"), fromBot ? Kind::BotError : Kind::Error);
  }
  if (!body && !subject) return;
  if (type == "normal")
    return SignalNormalMessage.emit(sender, message.childText("body"), message.childText("subject"));
  if (type == "groupchat") {
    if (!body) return report(subject->text(), Kind::GroupSubject);
    return report(body->text(), subject ? Kind::GroupBodyAndSubject : Kind::GroupBody);
  }
  if (!body) return;
  if (type == "chat") return report(body->text(), fromBot ? Kind::BotChat : Kind::Chat);
  if (delay && delay->hasAttr("stamp")) {
    return SignalStampedMessage.emit(sender, body->text(), Kind::Chat, true, delay->attr("stamp"));
  }
  report(body->text(), Kind::Chat);
}
