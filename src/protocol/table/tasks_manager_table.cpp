// The facade's table and game requests. Each takes the current table's JID along, so that it goes to the table at which
// the player made it.

#include "protocol/request_queue.h"
#include "protocol/table/bet_tasks.h"
#include "protocol/table/entry_tasks.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/roll_tasks.h"
#include "protocol/table/tasks_manager.h"

namespace VYN_Tasks {

using protocol::queueRequest;

void TasksManager::joinPublicTable(SnakeLadder::GameMode mode, const std::string& tableCost) {
  queueRequest<JoinPublicGameTask>(
      [=, service = GetJabber().getGameServer()](auto& task) { task.JoinPublicGame(service, mode, tableCost); },
      [](bool success, const std::string& text) {
        success ? getInstance().OnJoinPublicTableSuccess(text) : getInstance().OnJoinPublicTableError(text);
      });
}

void TasksManager::joinPrivateTable(const std::vector<std::string>& friendIds, const std::string& tableCost) {
  queueRequest<JoinPrivateGameTask>(
      [=, service = GetJabber().getGameServer()](auto& task) { task.JoinPrivateGame(service, tableCost); },
      [friendIds](bool success, const std::string& text) {
        success ? getInstance().OnJoinPrivateTableSuccess(text, friendIds)
                : getInstance().OnJoinPrivateTableError(text);
      });
}

// The app is not told: the waiting room opens with the snapshot that the table pushes next.
void TasksManager::OnJoinPrivateTableSuccess(const std::string& tableJid, const std::vector<std::string>& friendIds) {
  m_currentTableJid = tableJid;
  sendGameChallenge(tableJid, friendIds);
}

void TasksManager::sendGameChallenge(const std::string& tableJid, const std::vector<std::string>& friendIds) {
  queueRequest<game_tasks::GameChallengeTask>(
      [=](auto& task) { task.SendGameChallenge(xmpp::Jid(tableJid), friendIds); });
}

void TasksManager::sendDiceClicked() {
  queueRequest<DiceClickedNotifierTask>([table = m_currentTableJid](auto& task) { task.DiceClickedNotifier(table); });
}

void TasksManager::sendBidChanged(int bet) {
  queueRequest<BidSelectionNotifierTask>(
      [bet, table = m_currentTableJid](auto& task) { task.BidSelectionNotifier(table, bet); });
}

void TasksManager::sendInfiniteModeBetUpdate(const std::string& kind, std::int64_t amount, int number) {
  queueRequest<InfiniteModeBetUpdateNotifier>(
      [=, table = m_currentTableJid](auto& task) { task.sendInfiniteModeBetUpdate(table, kind, amount, number); },
      [](bool success, const std::string& text) {
        if (!success) getInstance().onInfiniteModeBetUpdateError(text);
      });
}

void TasksManager::sendLeaveTable(const std::string& /*unused*/) {
  queueRequest<PlayerLeaveTableTask>([table = m_currentTableJid](auto& task) { task.LeaveTable(table); });
}

void TasksManager::sendStartPrivateTable(const std::string& /*unused*/) {
  queueRequest<SessionStartGameRequest>([table = m_currentTableJid](auto& task) { task.JoinTable(table); },
                                        [](bool success, const std::string& text) {
                                          if (!success) getInstance().OnStartPrivateTableError(text);
                                        });
}

void TasksManager::sendChatMessage(const std::string& text) {
  GetJabber().SendMessageW(xmpp::Jid(m_currentTableJid), text);
}

}  // namespace VYN_Tasks
