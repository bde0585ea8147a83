#include "protocol/account/disco_task.h"

#include "xmpp/namespaces.h"

namespace {

using protocol::addQuery;
using protocol::kSet;

constexpr std::string_view kInfoNs = "http://jabber.org/protocol/disco#info";
constexpr std::string_view kItemsNs = "http://jabber.org/protocol/disco#items";
constexpr std::string_view kRegisterNs = "jabber:iq:register";

std::string conditionOf(const xmpp::Element& reply) {
  const xmpp::Element* error = reply.child(xmpp::kClientNs, "error");
  return error && !error->children().empty() ? error->children().front().name().local : "";
}

}  // namespace

xmpp::Status DiscoInfoTask::SendGet(DiscoQueryType kind, const xmpp::Jid& to) {
  return Build(protocol::kGet, to, [&](xmpp::Element& iq) {
    m_kind = kind;
    if (kind == DiscoQueryType::Info) addQuery(iq, kInfoNs);
    if (kind == DiscoQueryType::Items) addQuery(iq, kItemsNs);
    if (kind == DiscoQueryType::RegistrationFields) addQuery(iq, kRegisterNs);
  });
}

xmpp::Status DiscoInfoTask::SendRequest(DiscoQueryType kind, const xmpp::Jid& to, const std::string& username,
                                        const std::string& password) {
  return Build(kSet, to, [&](xmpp::Element& iq) {
    m_kind = kind;
    addQuery(iq, kRegisterNs).add("username", username).add("password", password);
  });
}

xmpp::Status DiscoInfoTask::ChangePassword(const xmpp::Jid& account, const std::string& password) {
  return SendRequest(DiscoQueryType::ChangePassword, account, account.node(), password);
}

xmpp::Status DiscoInfoTask::SendRequestUnregister(DiscoQueryType kind, const xmpp::Jid& to) {
  return Build(kSet, to, [&](xmpp::Element& iq) {
    m_kind = kind;
    if (kind == DiscoQueryType::Unregister) addQuery(iq, kRegisterNs).add("remove");
  });
}

void DiscoInfoTask::OnReply(bool success, const xmpp::Element& reply) {
  const xmpp::Jid from(reply.attr("from"));
  const protocol::Reader fields = protocol::queryOf(reply, kRegisterNs);
  const bool unregistering = m_kind == DiscoQueryType::Unregister;

  if (!success) {
    (unregistering ? SignalUnregisterError : SignalDiscoError)(from, conditionOf(reply));
  } else if (unregistering) {
    SignalUnregistered(from);
  } else if (m_kind == DiscoQueryType::RegistrationFields && fields) {
    SignalRegistrationFields(from, fields.text("username"), fields.text("password"));
  } else {
    SignalDiscoDone(from);
  }
}
