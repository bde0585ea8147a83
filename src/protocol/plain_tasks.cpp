#include "protocol/plain_tasks.h"

#include <map>

namespace protocol {

xmpp::Status PlainRequest::Build(std::string_view type, const xmpp::Jid& to,
                                 const std::function<void(xmpp::Element& iq)>& fill) {
  static std::map<std::string, unsigned> counters;

  if (IsStarted()) return xmpp::Status::BadState;
  fill(Replace(xmpp::makeIq(type, to, m_idPrefix + std::to_string(counters[m_idPrefix]++))));
  return xmpp::Status::Ok;
}

}  // namespace protocol
