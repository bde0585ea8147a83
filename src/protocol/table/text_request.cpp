#include "protocol/table/text_request.h"

namespace protocol {

std::string TextRequest::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  const Reader query = Query(reply);
  if (success) return query ? senderOf(reply) : "";
  return m_errorPlace == ErrorPlace::InQueryOrUnderIq ? query.text("error", Error(reply)) : Error(reply);
}

}  // namespace protocol
