#pragma once

#include <optional>

#include "protocol/query_tasks.h"
#include "records/chat_action_records.h"

namespace talk_common {

// Blocks or unblocks a player's chat. A successful reply without a payload has no record.
class GameChatActionsTask : public protocol::QueryRequest<std::optional<GameChatActionStruct>> {
 public:
  GameChatActionsTask() : QueryRequest("game:iq:chatactions") {}
  // Any action but "block" and "unblock" sends the player alone.
  void performChatActionFor(const std::string& to, const std::string& playerId, const std::string& action);
  std::optional<GameChatActionStruct> ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace talk_common
