#pragma once

#include "protocol/account/wallet_records.h"
#include "protocol/query_tasks.h"

namespace game_tasks {

class PlayerUpdateMoneyListenerTask : public protocol::QueryListener<VynPlayerUpdateMoneyStruct> {
 public:
  PlayerUpdateMoneyListenerTask() : QueryListener("vyn:iq:updatemoney") {}
  VynPlayerUpdateMoneyStruct ExtractFromPacket(const xmpp::Element& iq) override;

 protected:
  // Only a "set" describes the wallet; anything else would empty it.
  bool ShouldDeliver(const xmpp::Element& iq) const override { return protocol::isSet(iq); }
};

}  // namespace game_tasks
