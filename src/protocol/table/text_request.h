#pragma once

#include <string>

#include "protocol/query_tasks.h"

namespace protocol {

// A request to a table, or for one, whose result is a text: on success the bare JID of whoever answered with the
// request's `query`, on failure the server's error. It is empty when the reply has neither.
class TextRequest : public QueryRequest<std::string> {
 public:
  std::string ExtractFromPacket(bool success, const xmpp::Element& reply) override;

 protected:
  enum class ErrorPlace { UnderIq, InQueryOrUnderIq };

  TextRequest(std::string_view ns, ErrorPlace errorPlace) : QueryRequest(ns), m_errorPlace(errorPlace) {}

 private:
  ErrorPlace m_errorPlace;
};

}  // namespace protocol
