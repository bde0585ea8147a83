#pragma once

#include "protocol/account/wallet_records.h"
#include "protocol/query_tasks.h"

namespace game_tasks {

class PlayerUpdateMoneyListenerTask : public protocol::QueryListener<VynPlayerUpdateMoneyStruct> {
 public:
  PlayerUpdateMoneyListenerTask() : QueryListener("vyn:iq:updatemoney") {}
  // Of an iq that is not a "set", an empty wallet, which is still delivered.
  VynPlayerUpdateMoneyStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace game_tasks
