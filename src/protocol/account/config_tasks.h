#pragma once

#include "protocol/query_tasks.h"
#include "records/config_records.h"

namespace VYN_Tasks {

class GetGameConfigTask : public protocol::QueryRequest<GameConfigStruct> {
 public:
  GetGameConfigTask() : QueryRequest("game:iq:getgameconfig") {}
  void GetGameConfig(const std::string& to);
  GameConfigStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace VYN_Tasks

namespace talk_common {

// Fetches the predefined chat phrases.
class GetPdmsTask : public protocol::QueryRequest<GamePdmsStruct> {
 public:
  GetPdmsTask() : QueryRequest("game:iq:pdm") {}
  void GetPdms(const xmpp::Jid& to);
  GamePdmsStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace talk_common
