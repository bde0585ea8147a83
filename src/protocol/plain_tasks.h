#pragma once

// The bases of the tasks that report through signals on the XMPP thread, where the others call back on the game thread.
// A receiver that touches the game must post its work there itself.

#include <functional>
#include <string>
#include <string_view>

#include "protocol/builder.h"
#include "protocol/reader.h"
#include "session/task_templates.h"

namespace protocol {

// A request whose ids are a prefix and that prefix's counter. A time-out ends the task and leaves the session alone.
class PlainRequest : public XmppRequestTask {
 protected:
  explicit PlainRequest(std::string_view idPrefix) : m_idPrefix(idPrefix) {}

  // Keeps a new `iq` as the request and has `fill` complete it. A task that has started refuses, and then `fill` is not
  // called: so whatever a builder remembers for the reply, it should remember in there.
  xmpp::Status Build(std::string_view type, const xmpp::Jid& to, const std::function<void(xmpp::Element& iq)>& fill);

 private:
  std::string m_idPrefix;
};

class PlainListener : public XmppPushTask {
 protected:
  explicit PlainListener(std::string_view ns) : XmppPushTask({ns, "query"}) {}

  Reader Query(const xmpp::Element& iq) const { return queryOf(iq, ChildName().ns); }
};

}  // namespace protocol
