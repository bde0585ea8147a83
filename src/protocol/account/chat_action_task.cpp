#include "protocol/account/chat_action_task.h"

namespace talk_common {

void GameChatActionsTask::performChatActionFor(const std::string& to, const std::string& playerId,
                                               const std::string& action) {
  const protocol::Builder query = MakeQuery(protocol::kSet, xmpp::Jid(to)).declaring().add("playerid", playerId);
  if (action == "block" || action == "unblock") query.add(action);
}

std::optional<GameChatActionStruct> GameChatActionsTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  GameChatActionStruct result{.from = protocol::senderOf(reply)};
  if (!success) return result;

  const protocol::Reader query = Query(reply);
  if (!query) return std::nullopt;
  result.playerId = query.text("playerid");
  if (query.has("block")) result.action = "block";
  if (query.has("unblock")) result.action = "unblock";
  return result;
}

}  // namespace talk_common
