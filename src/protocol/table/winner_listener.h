#pragma once

#include "protocol/query_tasks.h"
#include "protocol/table/winner_records.h"

namespace VYN_Tasks {

class WinnerListenerTask : public protocol::QueryListener<WinnerInfoReceivedStruct> {
 public:
  WinnerListenerTask() : QueryListener("game:iq:broadcast:winner") {}
  WinnerInfoReceivedStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
