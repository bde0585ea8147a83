/*
 * Fetches and edits the contact list, and answers the server's roster pushes. RosterOutTask
 * records what it asked for, because a reply to an edit may have no query to read it from.
 * SubscriptionPushTask works in two steps: HandleStanza filters and queues, and ProcessStart
 * acknowledges and reports. Both report items through emitItem.
 */
#include "protocol/account/roster_tasks.h"

namespace {

using protocol::addQuery;
using protocol::kSet;
using protocol::queryOf;
using protocol::Reader;

constexpr std::string_view kRosterNs = "jabber:iq:roster";
constexpr std::string_view kRemove = "remove";

void emitItem(RosterItemSignal& signal, const Reader& item, const std::string& group, RosterOutType kind) {
  signal(xmpp::Jid(item.attr("jid")), item.attr("subscription"), item.attr("name"), group, kind);
}

}  // namespace

xmpp::Status RosterOutTask::Send() {
  return Build(protocol::kGet, {}, [](xmpp::Element& iq) { addQuery(iq, kRosterNs); });
}

xmpp::Status RosterOutTask::SendRequest(const xmpp::Jid& contact, bool add, const std::string& name) {
  return Build(kSet, {}, [&](xmpp::Element& iq) {
    m_contact = contact;
    m_add = add;
    // The roster lists contacts by bare JID, so the resource is dropped here.
    const protocol::Builder item = addQuery(iq, kRosterNs).open("item").setAttr("jid", contact.bare().str());
    // In a roster set, this subscription value is what turns the item into a removal.
    if (!add) item.setAttr("subscription", kRemove);
    if (!name.empty()) item.setAttr("name", name);
  });
}

void RosterOutTask::OnReply(bool success, const xmpp::Element& reply) {
  if (!success) return m_add ? SignalRosterAddError(m_kind) : SignalRosterError();

  // A reply with a query is a fetched roster, even if it has no items. One without a query
  // confirms an edit, and is reported from the stored contact.
  if (const Reader query = queryOf(reply, kRosterNs)) {
    for (const Reader& item : query.children("item")) emitItem(SignalRosterItem, item, item.text("group"), m_kind);
    SignalRosterReceived();
  } else if (m_contact.isValid()) {
    SignalRosterItemSet(m_contact, m_add, m_kind);
  }
}

RosterOutTask::State RosterOutTask::OnTimeout() {
  SignalRosterError();
  return State::Done;
}

xmpp::Status SubscriptionOutTask::Send(const xmpp::Jid& to, const std::string& contact) {
  xmpp::Element iq = xmpp::makeIq(kSet, to, "ADD");
  // Unlike SendRequest, this takes the contact's text as given and does not reduce it to the bare
  // form.
  addQuery(iq, kRosterNs).open("item").setAttr("jid", contact);
  return Keep(std::move(iq));
}

bool SubscriptionPushTask::HandleStanza(const xmpp::Element& stanza) {
  if (!xmpp::isIq(stanza) || !protocol::isSet(stanza) || !queryOf(stanza, kRosterNs) || !IsFromOwnServer(stanza)) {
    return false;
  }
  QueueStanza(stanza);
  return true;
}

// Anyone else could plant or remove contacts.
bool SubscriptionPushTask::IsFromOwnServer(const xmpp::Element& stanza) const {
  // By the XMPP rules, a stanza without a sender comes from the user's own account.
  if (!stanza.hasAttr("from")) return true;
  const xmpp::Jid sender(stanza.attr("from"));
  return sender.isValid() && (sender == OwnJid().bare() || sender == xmpp::Jid(OwnJid().domain()));
}

SubscriptionPushTask::State SubscriptionPushTask::ProcessStart() {
  const std::optional<xmpp::Element> push = NextStanza();
  if (!push) return State::Blocked;
  // The acknowledgement repeats the push's id and goes out before the items are reported. If it
  // cannot be sent, the task ends in error and this push is not reported.
  if (SendStanza(xmpp::makeIq("result", {}, push->attr("id"))) != xmpp::Status::Ok) return State::Error;

  for (const Reader& item : queryOf(*push, kRosterNs).children("item")) {
    if (item.attr("subscription") == kRemove) {
      emitItem(SignalRosterItem, item, "", RosterOutType::Removed);
    } else {
      emitItem(SignalRosterItem, item, item.text("group"), RosterOutType::Item);
    }
  }
  // Starting over takes the next queued push; the task blocks once the queue is empty.
  return State::Start;
}
