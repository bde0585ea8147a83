/*
 * Gets the standard vCard or publishes a nickname in it, with m_isSet telling OnReply and
 * OnTimeout which of the two was asked.
 */
#include "protocol/account/standard_vcard_task.h"

namespace {

protocol::Builder addVCard(xmpp::Element& iq) {
  return protocol::Builder(iq.addChild(xmpp::Element("vcard-temp", "vCard")));
}

}  // namespace

xmpp::Status VCardTask::SendGet(const xmpp::Jid& owner, const std::string& /*unused*/) {
  return Build(protocol::kGet, owner.bare(), [&](xmpp::Element& iq) {
    // Written in the callback, so the flag changes only when Build runs it.
    m_isSet = false;
    addVCard(iq);
  });
}

xmpp::Status VCardTask::SendSet(const VCardInfoStrt& record) {
  return Build(protocol::kSet, {}, [&](xmpp::Element& iq) {
    m_isSet = true;
    addVCard(iq).addUnlessEmpty("NICKNAME", record.nickname);
  });
}

void VCardTask::OnReply(bool success, const xmpp::Element& /*reply*/) {
  // Neither a failed set nor any reply to a get emits a signal.
  if (success && m_isSet) SignalVCardSet();
}

VCardTask::State VCardTask::OnTimeout() {
  SignalVCardTimeout({}, m_isSet);
  return State::Done;
}
