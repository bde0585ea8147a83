#pragma once

// The bases of the requests and listeners whose payload is one `query` in a namespace of their own.

#include <string>
#include <string_view>

#include "protocol/builder.h"
#include "protocol/reader.h"
#include "session/task_templates.h"

namespace protocol {

template <class T>
class QueryRequest : public XmppNotifierTask<T> {
 protected:
  explicit QueryRequest(std::string_view ns) : m_ns(ns) {}

  Builder MakeQuery(std::string_view type, const xmpp::Jid& to) { return addQuery(this->MakePacket(type, to), m_ns); }

  std::string_view Namespace() const { return m_ns; }
  Reader Query(const xmpp::Element& reply) const { return queryOf(reply, m_ns); }
  std::string Error(const xmpp::Element& reply, std::string_view whenMissing = {}) const {
    return errorOf(reply, m_ns, whenMissing);
  }

 private:
  std::string m_ns;
};

template <class T>
class QueryListener : public XmppListenerTask<T> {
 protected:
  explicit QueryListener(std::string_view ns) : XmppListenerTask<T>({ns, "query"}) {}

  Reader Query(const xmpp::Element& iq) const { return queryOf(iq, this->ChildName().ns); }
};

}  // namespace protocol
