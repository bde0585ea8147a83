/*
 * Creates and numbers the stanza of a plain request, then has the caller fill it in place.
 */
#include "protocol/plain_tasks.h"

#include "session/request_ids.h"

namespace protocol {

xmpp::Status PlainRequest::Build(std::string_view type, const xmpp::Jid& to,
                                 const std::function<void(xmpp::Element& iq)>& fill) {
  // Checked first, so a refused call uses up no request number.
  if (IsStarted()) return xmpp::Status::BadState;
  fill(Replace(xmpp::makeIq(type, to, m_idPrefix + std::to_string(nextRequestNumber(m_idPrefix)))));
  return xmpp::Status::Ok;
}

}  // namespace protocol
