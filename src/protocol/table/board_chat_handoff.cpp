// The facade's hand-off of chat messages to the board.

#include "game/game_play.h"
#include "protocol/table/tasks_manager.h"
#include "session/session_types.h"
#include "xmpp/jid.h"

namespace VYN_Tasks {

void TasksManager::onChatReceived(const xmpp::Jid& sender, const std::string& text, MessageReceivedType type,
                                  bool /*delayed*/) {
  if (type == MessageReceivedType::Chat) SnakeLadder::GamePlay::getInstance().onChatReceived(sender.bare().str(), text);
}

}  // namespace VYN_Tasks
