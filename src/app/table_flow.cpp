/*
 * Turns server pushes and request outcomes into changes of the table model and of the scene. A
 * snapshot opens the table, and syncGameAsPerGameState then picks the waiting room, the board or
 * the main menu from the model's state. Seats, starts and admin changes go straight into the
 * model, while most play events are queued on the table. Scene changes take effect later, so work
 * that needs the new scene is registered with onceOn or onceOnMainMenu. Those callbacks and the
 * dialog answers capture this object, which must outlive them.
 */
#include "app/table_flow.h"

#include <utility>

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/layer_names.h"
#include "app/local_player.h"
#include "app/overlay_host.h"
#include "app/scene_events.h"
#include "app/scene_router.h"
#include "app/shop.h"
#include "betting/result_layer.h"
#include "engine/director.h"
#include "engine/events.h"
#include "engine/game_thread.h"
#include "game/game_play.h"
#include "game/game_scene.h"
#include "game/model/vyn_game.h"
#include "protocol/table/invitation_records.h"
#include "screens/main_menu_scene.h"
#include "screens/session_layer.h"

namespace app {
namespace {

using engine::director;
using SnakeLadder::VYNGameState;
using namespace VYN_Tasks;

constexpr char kSessionExpired[] = "Your Session has been Expired.";
constexpr int kStartErrorSeconds = 2;
constexpr int kAdminStartControl = 1;

GameScene* gameScene() { return director().content<GameScene>(); }

// Null when another scene is running or the layer is not there. The type is part of the lookup,
// which tells apart layers that share a tag.
template <class T>
T* onGameScene(int tag) {
  return gameScene() ? gameScene()->childByTag<T>(tag) : nullptr;
}

SessionLayer* waitingRoom() { return onGameScene<SessionLayer>(tag::kWaitingRoom); }

// Not the endless mode's, which has the same tag.
ResultLayer* classicResult() { return onGameScene<ResultLayer>(tag::kResult); }

// Accepts null, so a lookup's result can be passed in unchecked.
void remove(engine::Node* node) {
  if (node) node->removeFromParent();
}

// The betting window does not count as mid-round, nor do the waiting and rematch states.
bool isMidRound(const VYNGame& game) {
  const VYNGameState state = game.getGameState();
  return state == VYNGameState::Running || state == VYNGameState::MyTurn || state == VYNGameState::OthersTurn;
}

}  // namespace

// --- Outcomes of requests

void TableFlow::OnJoinPublicTableSuccess(const std::string& /*tableJid*/) {
  // The joined table replaces the old one; its model comes with the next snapshot.
  m_table.dropTable();
  m_dialogs.removeMessageDialog();
  // From a finished game the waiting room is laid over the running scene. From the main menu, the
  // menu itself carries on once the table selection is closed.
  if (GameScene* scene = gameScene()) {
    remove(classicResult());
    m_dialogs.removeLoadingDialog();
    scene->add(GameScene::createLayerWithSessionLayer());
  } else if (auto* menu = director().content<MainMenuScene>()) {
    remove(m_overlays.overlay(Overlay::TableSelection));
    menu->onJoinTableSuccess();
  }
}

void TableFlow::OnJoinPublicTableError(const std::string& error) {
  m_dialogs.removeMessageDialog();
  m_dialogs.showMessageDialog(POPUP_ERROR, error);
}

void TableFlow::OnStartPrivateTableError(const std::string& error) {
  m_dialogs.removeMessageDialog();  // "Starting Game ...", which the player cannot close.
  m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, error, kStartErrorSeconds);
}

void TableFlow::onInfiniteModeBetUpdateError(const std::string& error) {
  m_dialogs.showMessageDialogSingleButton(POPUP_NOT_ENOUGH_CHIPS, error, [this](bool) {
    m_dialogs.removePopupOneBtn();
    // The answer can come long after the error, when the player has left the table, so scene and
    // model are checked only now.
    if (!gameScene() || !m_table.getGameObject()) return;
    m_overlays.setCurrentLayerSource(layer_source::kGameScene);
    m_shop.showShopScreen();
  });
}

// --- Pushes

void TableFlow::onTableSnapshot(const VYNTableInfoStruct& snapshot) {
  // Popups and overlays of the old screen go before the new model triggers a scene change.
  m_dialogs.resetPopUpWhenSwitchingScenes();
  m_overlays.removeAllLayerPtrs();
  m_table.openTable(snapshot);
  startGameWithInfo();
}

void TableFlow::startGameWithInfo() {
  // In other scenes, such as the login, the model is kept but the screen stays as it is.
  if (gameScene() || director().content<MainMenuScene>()) syncGameAsPerGameState();
}

void TableFlow::onNewPlayerReceived(const PlayerInfoStruct& seat) {
  if (!m_table.isCurrentTable(seat.tableJid)) return;
  // Here and in onAdminUpdate the dereference relies on isCurrentTable being false when there is
  // no model.
  VYNGame& game = *m_table.getGameObject();
  game.addNewPlayerToTable(seat);

  // The model already has the seat. The waiting room shows it at once, whereas an endless game in
  // mid-round gets it through the event queue, in order with the other play events.
  if (SessionLayer* room = waitingRoom()) return room->addNewFriend(seat);
  const bool isEndless = game.getTableInfo().mode == SnakeLadder::GameMode::Infinite;
  if (gameScene() && isEndless && isMidRound(game)) queueIfCurrent(seat);
}

void TableFlow::onGameStartReceived(const GameStartInfo& start) {
  VYNGame* game = m_table.getGameObject();
  // Without a model there is no table to compare with, so the start goes on and the cases below
  // deal with it.
  if (game && !m_table.isCurrentTable(start.tableJid)) return;
  if (game) game->startGameWithInfo(start);

  if (GameScene* scene = gameScene()) {
    // Read before the room is removed, since the choice below depends on it.
    const bool wasWaiting = waitingRoom() != nullptr;
    // The table's snapshot has been lost, so there is no board to build in the room's place: the room stays, and the
    // player can leave it.
    if (wasWaiting && !game) return;
    remove(waitingRoom());
    remove(classicResult());
    // With no room open, a new game scene is requested and the sync waits for it to enter. The
    // sync then shows the state's scene, or the main menu if there is no model. With a room open,
    // the running scene builds the board itself.
    if (!wasWaiting) {
      director().replaceScene(GameScene::createScene());
      // What waits for a main menu is lost at this scene in any case, and must not take the board with it.
      engine::events::removeListeners(kSceneCreated);
      onceOn(kSceneCreated, [this] { syncGameAsPerGameState(); });
    } else if (game) {
      scene->onTableInfoRecieved(game->getTableInfo());
    }
  } else if (director().content<MainMenuScene>()) {
    game ? showBoard() : m_dialogs.resetPopUpWhenSwitchingScenes();
  }
}

void TableFlow::onAdminUpdate(const UpdateAdminInfo& update) {
  if (!m_table.isCurrentTable(update.tableJid)) return;
  VYNGame& game = *m_table.getGameObject();
  // Taken before the update, so the start control depends on the state in which the push found the
  // table.
  const VYNGameState before = game.getGameState();
  game.updateAdmin(update.admin);
  SessionLayer* room = waitingRoom();
  if (room && before == VYNGameState::WaitingForPlayers) room->createGameStartSprite(kAdminStartControl);
}

void TableFlow::onTableUpdateRecieved(const TableUpdateReceivedStruct& update) {
  if (!m_table.isCurrentTable(update.tableJid)) return;
  // An empty text means that the update is not about closing. "false" closes the table without the
  // expiry notice; any other text, such as "true", counts as expired.
  if (!update.kill.empty()) return onTableKillReceived(update.kill != "false");

  // The check for an empty name keeps an update without a kick from matching a player whose own id
  // is still empty.
  const bool isOwnKick = !update.playerKicked.empty() && update.playerKicked == m_player.getMyJidString();
  // Only a player looking at the round's result is told by dialog, and that update is not queued.
  // Other updates, including an own kick during play, go to the board through the queue.
  if (!isOwnKick || !classicResult()) return queueIfCurrent(update);
  m_dialogs.showMessageDialogSingleButton(POPUP_REMOVED_FROM_TABLE, "You Don't Have Enough Chips To Play.",
                                          [this](bool) {
                                            m_dialogs.removePopupOneBtn();
                                            m_scenes.showMainScene();
                                          });
}

template <class Record>
void TableFlow::queueIfCurrent(const Record& record) {
  // Wraps the record in the common event type, so that different kinds of push share one queue and
  // keep their order. Records of other tables are dropped.
  if (m_table.isCurrentTable(record.tableJid)) m_table.queueTableEvent(IncomingNetworkEvent(record));
}

void TableFlow::onPlayerTurnReceived(const TurnReceivedStruct& turn) {
  SnakeLadder::GamePlay::getInstance();  // A turn always finds a board controller, if not yet a board.
  queueIfCurrent(turn);
}
void TableFlow::onDiceNumberReceived(const DiceNumberReceivedStruct& roll) { queueIfCurrent(roll); }
void TableFlow::onBiddingTimeStartReeceived(const BiddingStartTimeStruct& window) { queueIfCurrent(window); }
void TableFlow::onBidSelectionReceived(const BidSelectionReceivedStruct& bid) { queueIfCurrent(bid); }
void TableFlow::onInfiniteModeBidUpdateReceived(const InfiniteModeBetUpdate& bet) { queueIfCurrent(bet); }
void TableFlow::onInfiniteModeOddsUpdateReceived(const InfiniteModeOddsUpdate& odds) { queueIfCurrent(odds); }
void TableFlow::onWinnerReceived(const WinnerInfoReceivedStruct& result) { queueIfCurrent(result); }
void TableFlow::updateChipsInGame(const UpdateMoneyOnTableStruct& money) { queueIfCurrent(money); }

// --- The end of a table

void TableFlow::onPlayerChallengeNotAccepted(const FriendInviteCancelInfo& push) {
  // Only remembered here. It is used when the table is killed, or when a sync finds it destroyed.
  m_challengeDeclineMessage = push.message;
}

void TableFlow::onTableKillReceived(bool expired) {
  // Three endings: an expired table leads to the menu with a notice, one without a decline message
  // leads there silently, and one with a message waits for the player to close the dialog, which
  // leads to onTableKillReceivedAction.
  if (expired) return leaveWithNotice(POPUP_TABLE_KILLED, kSessionExpired);
  if (m_challengeDeclineMessage.empty()) return returnToMainMenu();

  // The table stays on the screen until the player has read why it ended.
  if (VYNGame* game = m_table.getGameObject()) game->setGameState(VYNGameState::Destroyed);
  m_dialogs.removeMessageDialog();  // A reused one would keep its kind, and closing it would lead nowhere.
  m_dialogs.showMessageDialog(POPUP_TABLE_KILLED, m_challengeDeclineMessage);
}

void TableFlow::onTableKillReceivedAction() {
  // Cleared so that the reason does not turn up at the end of a later table.
  m_challengeDeclineMessage.clear();
  returnToMainMenu();
}

void TableFlow::returnToMainMenu() {
  m_table.dropTable();
  remove(classicResult());
  remove(waitingRoom());
  m_scenes.showMainScene();
}

void TableFlow::leaveWithNotice(POPUP_TYPE kind, const std::string& text) {
  // Registered before the menu is requested. The dialog must wait for the new scene, as
  // showMainScene closes message dialogs when it replaces one.
  onceOnMainMenu([this, kind, text] {
    m_overlays.removeAllLayerPtrs();
    m_dialogs.showMessageDialog(kind, text);
  });
  m_scenes.showMainScene();
}

// --- Bringing the screen in line with the model

void TableFlow::syncGameAsPerGameState() {
  const VYNGame* game = m_table.getGameObject();
  if (!game) return m_scenes.showMainScene();

  switch (game->getGameState()) {
    case VYNGameState::WaitingForPlayers:
    case VYNGameState::Starting:
      return showWaitingRoom();
    case VYNGameState::Running:
    case VYNGameState::BettingWindow:
    case VYNGameState::MyTurn:
    case VYNGameState::OthersTurn:
      return showBoard();
    case VYNGameState::Rematch:
      // Has to come before leaveWithNotice, which drops the table through showMainScene.
      m_table.sendLeaveTable();
      return leaveWithNotice(POPUP_STATE_SYNC, kSessionExpired);
    case VYNGameState::Destroyed: {
      // Takes the reason and clears it in one step, so it is shown once. Without one, the expiry
      // text is used.
      const std::string reason = std::exchange(m_challengeDeclineMessage, {});
      return leaveWithNotice(POPUP_STATE_SYNC, reason.empty() ? kSessionExpired : reason);
    }
  }
}

void TableFlow::showWaitingRoom() {
  onceOn(kWaitingRoomCreated, [this] {
    const VYNGame* game = m_table.getGameObject();
    // The table may be dropped, or another game scene may come, before the event does.
    if (!game || !waitingRoom()) return;
    // The game may have started in the frame in which this room was asked for.
    if (game->getGameState() >= VYNGameState::Running) return syncVYNTable();
    waitingRoom()->addFriendsWithTableInfo(game->getTableInfo());
  });
  m_dialogs.resetPopUpWhenSwitchingScenes();
  director().replaceScene(GameScene::createSceneWithSessionLayer());
}

void TableFlow::showBoard() {
  m_dialogs.resetPopUpWhenSwitchingScenes();
  // Needs a model; both callers check for one first.
  director().replaceScene(GameScene::createSceneWithGamePlay(m_table.getGameObject()->getTableInfo()));
}

void TableFlow::showVYNTable() {
  m_dialogs.removeMessageDialog();
  syncGameAsPerGameState();
}

void TableFlow::syncVYNTable(const std::string& /*unused*/) {
  // Posted rather than called, so that the scene now entering can finish before it is replaced.
  engine::postToGameThread([this] { showVYNTable(); });
}

}  // namespace app
