/*
 * Builds the XML that the server sends to clients, and gives handlers their view of one incoming
 * iq. A handler reads its input through the request and either replies or throws a Refusal, which
 * refuse() turns into an error reply. Both ways end in answer(), so the id, sender and receiver of
 * a reply are settled in one place.
 */
#include "server/wire.h"

#include <utility>

#include "base/numbers.h"
#include "xmpp/jid.h"
#include "xmpp/namespaces.h"

namespace server {

xmpp::Element makeQuery(std::string_view xmlns, Fields fields) {
  xmpp::Element query(xmlns, "query");
  addFields(query, fields);
  return query;
}

xmpp::Element& addFields(xmpp::Element& element, Fields fields) {
  for (const Field& field : fields) element.addTextChild(field.name, xmpp::xmlTextOf(field.text));
  return element;
}

xmpp::Element& addGroup(xmpp::Element& parent, std::string_view name, Fields fields) {
  return addFields(parent.addChild(name), fields);
}

void require(bool condition, const char* refusal) {
  if (!condition) throw Refusal(refusal);
}

void requireSaved(bool saved) {
  // Carries code 500, where require() leaves the default of 400.
  if (!saved) throw Refusal("The server could not keep the change. Please try again later.", Refusal::kServerError);
}

Request::Request(Clients& clients, Account& sender, const xmpp::Element& iq)
    : m_clients(clients), m_sender(sender), m_iq(iq) {}

std::string Request::addressee() const { return xmpp::Jid(m_iq.attr("to")).bare().str(); }

const xmpp::Element& Request::query() const {
  // Static because the caller gets a reference, which must outlive this call.
  static const xmpp::Element kNothing;
  return m_iq.children().empty() ? kNothing : m_iq.children().front();
}

// Both bounds are allowed: with 1 to 10, "10" passes, while "11" or text that does not parse is
// refused.
std::int64_t Request::number(std::string_view child, std::int64_t low, std::int64_t high) const {
  const auto number = base::parseInteger(text(child));
  if (!number || *number < low || *number > high) throw Refusal("That is not a valid " + std::string(child) + ".");
  return *number;
}

// Most requests look for the error in their own namespace; the payment reads the standard one.
void Request::refuse(const Refusal& refusal) const {
  xmpp::Element standard(xmpp::kClientNs, "error");
  standard.setAttr("code", std::to_string(refusal.code)).setAttr("type", "cancel").setText(refusal.what());
  // A request without a namespace gets the standard error alone; others get their own first, then
  // the standard one.
  if (xmlns().empty()) return answer("error", addressee(), {standard});
  answer("error", addressee(), {xmpp::Element(xmlns(), "error").setText(refusal.what()), standard});
}

void Request::answer(std::string_view type, const std::string& from,
                     std::initializer_list<xmpp::Element> children) const {
  xmpp::Element iq(xmpp::kClientNs, "iq");
  // The request's id is repeated so that the client can match the reply to it.
  iq.setAttr("type", type).setAttr("id", m_iq.attr("id"));
  if (!from.empty()) iq.setAttr("from", from);
  for (const xmpp::Element& child : children) iq.addChild(child);
  m_clients.send(m_sender.jid, std::move(iq));
}

}  // namespace server
