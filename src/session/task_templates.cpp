/*
 * Connects tasks with the stanzas of the current session. A request claims the reply that bears
 * the id of its kept stanza, and a push task claims each `iq` with its child name; both first turn
 * away other players' stanzas through `isFromOtherPlayer`. Each queues the stanza and then calls
 * its hook, `OnReply` or `OnPush`. A push is acknowledged afterwards, in `ProcessStart`.
 */
#include "session/task_templates.h"

#include <typeinfo>

#include "services/configuration.h"
#include "session/jabber.h"
#include "session/xmpp_client.h"

void StartTask(std::unique_ptr<xmpp::XmppTask> task) {
  // Without a session the task is destroyed on return, unstarted, and its callback is not called.
  if (XmppClient* client = CJabber::getXmppClient()) client->StartTask(std::move(task));
}

bool isFromOtherPlayer(const xmpp::Element& stanza, const xmpp::Jid& own, const xmpp::Jid& addressee) {
  // The resource is of the sender's choosing, and an unsound one would make the whole address read as empty.
  const std::string_view from = stanza.attr("from");
  const xmpp::Jid sender(from.substr(0, from.find('/')));
  // An address without a node, such as a bare domain or an absent `from`, does not belong to a
  // player and passes.
  if (sender.node().empty() || sender.bareEquals(own) || sender.bareEquals(addressee)) return false;
  const xmpp::Jid home(sender.domain());
  const zelvo::Configuration& configuration = zelvo::configuration();
  return home == xmpp::Jid(configuration.liveDomain) || home == xmpp::Jid(configuration.guestDomain);
}

XmppRequestTask::XmppRequestTask(xmpp::HandlerLevel level) : SendingTask(level) { SetTimeout(kTimeout); }

std::string XmppRequestTask::ClassName() const {
  // The run-time name of a class in a namespace already has this nested form; one outside any lacks the brackets.
  const std::string name = typeid(*this).name();
  return name.starts_with('N') ? name : 'N' + name + 'E';
}

xmpp::XmppTask::State XmppRequestTask::CloseSession() {
  CJabber::getInstance().OnPingmeBackFailed();
  return State::Done;
}

bool XmppRequestTask::HandleStanza(const xmpp::Element& stanza) {
  const xmpp::Element* request = KeptStanza();
  if (m_answered || !request || !MatchResponseIqFromArbitrary(stanza, {}, request->attr("id"))) return false;
  if (isFromOtherPlayer(stanza, OwnJid(), xmpp::Jid(request->attr("to")))) return false;

  // Set before `OnReply` runs, so that even if it throws, a second stanza with the same id is not
  // claimed.
  m_answered = true;
  QueueStanza(stanza);
  OnReply(stanza.attr("type") == "result", stanza);
  return true;
}

XmppPushTask::XmppPushTask(xmpp::QName childName)
    : XmppTask(xmpp::HandlerLevel::Type), m_childName(std::move(childName)) {}

bool XmppPushTask::HandleStanza(const xmpp::Element& stanza) {
  if (!xmpp::isIq(stanza) || !stanza.child(m_childName) || isFromOtherPlayer(stanza, OwnJid())) return false;
  // Queued before `OnPush`, so a throw there still leaves the stanza for `ProcessStart` to
  // acknowledge.
  QueueStanza(stanza);
  OnPush(stanza);
  return true;
}

xmpp::XmppTask::State XmppPushTask::ProcessStart() {
  const std::optional<xmpp::Element> push = NextStanza();
  if (!push) return State::Blocked;
  if (push->attr("type") == "set") SendResponseToServer(*push);
  // Going back to `Start` takes the next push, one per pass, until the queue is empty and the task
  // blocks.
  return State::Start;
}

void XmppPushTask::SendResponseToServer(const xmpp::Element& push) { SendStanza(xmpp::makeIqResult(push)); }
