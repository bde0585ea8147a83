/*
 * Stands between the network and the current board. Events are queued and played on the GameLayer,
 * which the scene owns and this class holds only by a weak reference, so each method that needs it
 * checks for it first. The static getters read the table model and give null or an empty list
 * without one. Leaving by the back button goes through a question to onQuitAnswered(), which tells
 * the server and ends the controller before the main screen appears.
 */
#include "game/game_play.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "game/game_layer.h"
#include "game/table_access.h"
#include "services/game_sound_manager.h"
#include "services/instance_slot.h"

namespace SnakeLadder {
namespace {

using Slot = zelvo::InstanceSlot<GamePlay>;

// In an endless game the question states the result so far. With 1000 at the start and 700 left
// the result is -300: the text says losing, and the minus sign is struck from the amount. A result
// of 0, which also stands for a missing seat, reads as a win.
std::string quitQuestion(bool isEndless) {
  if (!isEndless) return "Do you really want to Quit the Game ?";
  const VYN_Tasks::PlayerInfoStruct* const seat = mySeat();
  const std::int64_t result =
      seat ? base::saturatingSubtract(base::toInt64(seat->money_left), base::toInt64(seat->start_money)) : 0;
  std::string amount = shortChips(result);
  std::erase(amount, '-');
  return (result < 0 ? "Do you really want to Quit the Game?\n You are losing :  "
                     : "Do you really want to Quit the Game?\n Your Win : ") +
         amount;
}

// Either answer closes the dialog; only yes goes further. It works through the shell and static
// calls, so it holds no pointer to a board that may have gone while the question was open.
void onQuitAnswered(bool yes) {
  AppShell& shell = *AppShell::getDelegate();
  GameSoundManager::getInstance().playButtonSound();
  shell.removeInputDialog();
  if (!yes) return;
  GameSoundManager::getInstance().stopBackgroundMusic();
  shell.sendLeaveTable();
  GamePlay::Destruct();
  shell.showMainScene();
}

}  // namespace

// --- Life cycle

GamePlay& GamePlay::getInstance() { return Slot::get(); }

void GamePlay::Destruct() { Slot::destroy(); }

void GamePlay::endGame() {
  const GamePlay& game = getInstance();
  // After a winner the old board is no longer joined, so it is ended. A board that is joined but
  // not on stage belongs to a scene about to be shown, and it survives. isTableJoined() has
  // checked m_layer before it is followed.
  const bool waitsForItsScene = game.isTableJoined() && !game.m_layer->isOnStage();
  if (!waitsForItsScene) Destruct();
}

// The scene owns the layer and would keep it, so it is taken out here.
GamePlay::~GamePlay() { m_layer.remove(); }

GameLayer& GamePlay::setGameSceneHandle(engine::Node& scene) {
  // The earlier board goes before the new one is made, and its chip total with it.
  m_layer.remove();
  m_myTotalMoney = 0;
  m_layer = scene.add(std::make_unique<GameLayer>());
  return *m_layer;
}

GameLayer* GamePlay::layer() const { return m_layer.get(); }

bool GamePlay::isTableJoined() const { return m_layer && m_layer->isTableJoined(); }

void GamePlay::backButton() {
  GameLayer* const table = getInstance().layer();
  GameSoundManager::getInstance().playButtonSound();
  AppShell::getDelegate()->showMessageDialogWithPositiveNegativeButtons(
      POPUP_CONFIRM_QUIT, quitQuestion(table && table->stage().isEndless()), onQuitAnswered);
}

// --- What comes from the table

void GamePlay::updateUIOnNetworkEvent(VYNAnimations event) {
  // One push is matched by one pop, so the queue does not grow, even if playing an event brings in
  // another.
  m_events.push_back(std::move(event));
  applyAnimatedMoves();
}

bool GamePlay::applyAnimatedMoves() {
  if (m_events.empty()) return false;
  // Taken out first: playing it may end the controller.
  TableRecord record = std::move(m_events.front().getItem());
  m_events.pop_front();
  // No member may be touched after this call, for the controller may be gone. The result is true
  // even if the event was dropped for want of a layer.
  if (m_layer) m_layer->play(std::move(record));
  return true;
}

// The picture shows in two places, the profile at the seat and the turn display, and both are
// refreshed. An id without a seat changes nothing.
void GamePlay::updateAvatarForID(const std::string& playerId) {
  Player* const player = m_layer ? m_layer->seats().find(playerId) : nullptr;
  if (!player) return;
  player->getPlayerProfile().reloadAvatar();
  m_layer->turns().updateAvatarForID(playerId);
}

void GamePlay::onChatReceived(const std::string& senderJid, const std::string& text) {
  Player* const sender = m_layer ? m_layer->seats().find(senderJid) : nullptr;
  if (sender) sender->getPlayerProfile().showChatMessage(text);
}

// --- The endless mode

const VYN_Tasks::InfiniteModeBettingInfo* GamePlay::getInfiniteModeBettingInfo() {
  if (!tableModel()) return nullptr;
  const VYN_Tasks::VYNTableInfoStruct& table = tableModel()->getTableInfo();
  // The pointer leads into the model's own optional, so no copy is made. A table in another mode
  // gives null even if it carries betting info.
  return table.mode == GameMode::Infinite && table.bettingInfo ? &*table.bettingInfo : nullptr;
}

OneTimeAnimations* GamePlay::getOneTimeAnimationsStruc() {
  return tableModel() ? tableModel()->getOneTimeAnimationsStruc() : nullptr;
}

std::vector<VYN_Tasks::PlayerInfoStruct> GamePlay::getPlayerInfoinInfiniteMode() {
  return tableModel() ? tableModel()->getPlayers() : std::vector<VYN_Tasks::PlayerInfoStruct>();
}

void GamePlay::updateMyTotalMoney(std::int64_t amount) {
  m_myTotalMoney = amount;
  AppShell::getDelegate()->setMoney(std::to_string(amount));
}

// Without a board the status is dropped, not kept for the next one.
void GamePlay::setStatusBettingPanelButton(bool enabled) {
  if (m_layer) m_layer->endless().buttons().setStatusBettingPanelButton(enabled);
}

}  // namespace SnakeLadder
