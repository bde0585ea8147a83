/*
 * Opens the profile card and fills it when the player data arrives. The request and the card are
 * not tied together, so an answer that finds no open card is dropped.
 */
#include "app/player_cards.h"

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/dialogs/pop_up_dialog.h"
#include "app/local_player.h"
#include "app/overlay_host.h"
#include "protocol/table/tasks_manager.h"
#include "records/leaderboard_records.h"
#include "session/xmpp_client_settings.h"

namespace app {

using VYN_Tasks::TasksManager;

void PlayerCards::showInfoDialog(const std::string& source) {
  m_overlays.removeAllLayerPtrs();
  m_dialogs.showProfileDialog(source);
}

void PlayerCards::getMyPlayerInfo() {
  TasksManager& tasks = TasksManager::getInstance();
  tasks.GetPlayerInfo(tasks.GetClientSettings().gameService, "");
}

void PlayerCards::getPlayerInfo(const std::string& playerId) {
  TasksManager::getInstance().GetPlayerInfo("", playerId);
}

void PlayerCards::OnGetPlayerInfoSuccess(const VynPlayerStruct& card) {
  // The local player's data is asked of the game service, not a table, so it is accepted by player
  // instead of by sender. Other answers must come from the current table.
  if (m_table.isCurrentTable(card.from) || m_player.isMyBareJid(card.player)) updatePlayerInfoDialogForPlayerInfo(card);
}

void PlayerCards::updatePlayerInfoDialogForPlayerInfo(const VynPlayerStruct& card) {
  if (PopUpDialog* dialog = m_dialogs.profileDialog()) dialog->updatePlayerInformation(card);
}

}  // namespace app
