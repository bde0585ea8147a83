/*
 * Holds the one table that the player is at and carries moves and events between it, the server
 * and the board. The player's moves go to the game object, which has `sendToTable()` as its way
 * out; incoming events are queued in it and reach the board through `updateUIOnNetworkEvent()`.
 * Without a table the send methods send nothing, so a caller need not check first.
 */
#include "app/current_table.h"

#include "app/local_player.h"
#include "engine/director.h"
#include "game/game_play.h"
#include "game/game_scene.h"
#include "game/model/vyn_game.h"
#include "protocol/table/tasks_manager.h"

namespace app {
namespace {

void sendToTable(const OutgoingNetworkEvent& request) {
  using enum SnakeLadder::OutgoingNetworkEventForGame;
  auto& tasks = VYN_Tasks::TasksManager::getInstance();
  switch (request.event) {
    case DiceRoll:
      return tasks.sendDiceClicked();
    case DiceBet:
      return tasks.sendBidChanged(request.number);
    case LeaveTable:
      return tasks.sendLeaveTable();
    case InfiniteBet:
      return tasks.sendInfiniteModeBetUpdate(request.betKind, request.amount, request.number);
  }
}

}  // namespace

bool CurrentTable::isCurrentTable(const std::string& tableJid) const {
  return m_gameObject && m_gameObject->getTableId() == tableJid;
}

void CurrentTable::openTable(const VYN_Tasks::VYNTableInfoStruct& snapshot) {
  // The links hold `this`, so this object has to outlive the game, even one that somebody else
  // still holds.
  auto game = std::make_shared<VYNGame>(VYNGame::Links{
      .myJid = [this] { return m_player.getMyJidString(); },
      .show = updateUIOnNetworkEvent,
      .send = sendToTable,
  });
  game->initWithTableInfo(snapshot);
  // Replaces the old table only when the new one is filled, so nobody gets a half-built game from
  // here.
  m_gameObject = std::move(game);
}

void CurrentTable::queueTableEvent(IncomingNetworkEvent event) {
  // Unlike the send methods this does not check, so the caller has to make sure that a table is
  // open.
  const std::shared_ptr<VYNGame> game = m_gameObject;  // The board may leave the table while it shows the event.
  game->addOnIncomingNetworkEvent(std::move(event));
}

void CurrentTable::updateUIOnNetworkEvent(VYNAnimations event) {
  if (auto* scene = engine::director().content<GameScene>()) return scene->updateUIOnNetworkEvent(std::move(event));
  // A board that was built in this frame is not on the screen yet, but must not miss the push.
  SnakeLadder::GamePlay::getInstance().updateUIOnNetworkEvent(std::move(event));
}

void CurrentTable::destroyJoinedBoard() {
  if (SnakeLadder::GamePlay::getInstance().isTableJoined()) SnakeLadder::GamePlay::Destruct();
}

void CurrentTable::sendDiceClicked() {
  if (m_gameObject) m_gameObject->sendDiceClicked();
}

void CurrentTable::sendBidChanged(int number) {
  if (m_gameObject) m_gameObject->sendBidChanged(number);
}

void CurrentTable::sendInfiniteModeBetUpdate(SnakeLadder::InfinteModeBetType kind, std::int64_t amount, int number) {
  if (m_gameObject) m_gameObject->sendInfiniteModeBetUpdate(kind, amount, number);
}

void CurrentTable::sendStartPrivateTable() {
  if (m_gameObject) VYN_Tasks::TasksManager::getInstance().sendStartPrivateTable();
}

void CurrentTable::sendLeaveTable(const std::string& /*unused*/) {
  // Has to come before the table is dropped, as the game itself sends the message.
  if (m_gameObject) m_gameObject->leaveTable();
  dropTable();
}

}  // namespace app
