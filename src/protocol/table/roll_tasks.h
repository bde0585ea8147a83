#pragma once

#include "protocol/table/roll_records.h"
#include "protocol/table/text_request.h"

namespace VYN_Tasks {

// Asks the table to roll for the local player. The outcome is not in the reply: it is pushed to everyone.
class DiceClickedNotifierTask : public protocol::TextRequest {
 public:
  DiceClickedNotifierTask() : TextRequest("vyn:iq:senddiceroll", ErrorPlace::UnderIq) {}
  void DiceClickedNotifier(const std::string& table);
};

class DiceNumberListenerTask : public protocol::QueryListener<DiceNumberReceivedStruct> {
 public:
  DiceNumberListenerTask() : QueryListener("vyn:iq:dicerollupdate") {}
  DiceNumberReceivedStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
