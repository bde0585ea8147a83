/*
 * Plays the table's events on one board. play() sends each record to the part that handles it:
 * turns, dice bets, the endless controls, a roll chain, or the methods here for players who come,
 * leave or are kicked and for the winner. Events count only between startGame() and
 * onWinnerReceived(), which set and clear m_tableJoined. The local player's removal and the winner
 * both lead off the board, the first by a dialog, the second by a result layer.
 */
#include "game/game_layer.h"

#include "app/app_shell.h"
#include "app/layer_names.h"
#include "base/numbers.h"
#include "base/overloaded.h"
#include "betting/infinite_result_layer.h"
#include "betting/result_layer.h"
#include "engine/director.h"
#include "game/game_play.h"
#include "game/roll/roll_chain.h"
#include "game/table_access.h"
#include "screens/main_menu_scene.h"
#include "services/game_sound_manager.h"

namespace SnakeLadder {

using namespace VYN_Tasks;

namespace {

constexpr int kNoticeSeconds = 4;
constexpr int kResultOrder = 100;

}  // namespace

// Called last in building the board, as events are dropped until the flag is set.
void GameLayer::startGame() {
  m_tableJoined = true;
  m_endless.createSpritesOnBoard_forAllNumberBetPlaced();
}

// The record is taken by value and visited as non-const, so that a roll can be moved into its
// chain, which may run on after this call. The flag true tells turns and betting windows that they
// come as live events; the scene passes false for one already under way.
void GameLayer::play(TableRecord record) {
  if (!m_tableJoined) return;
  std::visit(base::Overloaded{
                 [this](TableUpdateReceivedStruct& update) { onTableUpdateReceived(update); },
                 [this](TurnReceivedStruct& turn) { m_turns.onPlayerTurnReceived(turn, true); },
                 [this](DiceNumberReceivedStruct& roll) { RollChain::start(*this, std::move(roll)); },
                 [this](BiddingStartTimeStruct& window) { m_diceBets.onBiddingStartTimeReceived(window, true); },
                 [this](BidSelectionReceivedStruct& bid) { m_diceBets.onBidSelectionReceived(bid); },
                 [this](WinnerInfoReceivedStruct& result) { onWinnerReceived(result); },
                 [this](InfiniteModeBetUpdate& bet) { m_endless.onInfiniteModeBidUpdateReceived(bet); },
                 [this](InfiniteModeOddsUpdate& odds) { m_endless.onInfiniteModeOddsUpdateReceived(odds); },
                 [this](PlayerInfoStruct& seat) { addNewFriendIfSceneLoaded(seat); },
                 [this](UpdateMoneyOnTableStruct& money) { m_endless.onInfiniteModeUpdateMoneyReceived(money); },
             },
             record);
}

void GameLayer::onTableUpdateReceived(const TableUpdateReceivedStruct& update) {
  if (!update.playerKicked.empty()) {
    // Nothing else in the update matters once the local player is out, so the rest is skipped.
    if (isLocalPlayer(update.playerKicked)) return onKickedOut();
    onPlayerLeft(update.playerKicked);
  }
  if (!update.autoDiceRoll.empty()) AppShell::showNotificationwithMessage(update.autoDiceRoll, kNoticeSeconds, false);
  if (!update.playerLeft.empty()) onPlayerLeft(update.playerLeft);
}

void GameLayer::onPlayerLeft(const std::string& playerId) {
  Player* const leaver = m_seats.find(playerId);
  // An id without a seat is ignored, with no notice shown.
  if (!leaver) return;
  m_seats.vacate(*leaver);
  m_diceBets.showSeatedBids();
  AppShell::showNotificationwithMessage(leaver->getPlayerInfo().name + " Left The Game", kNoticeSeconds, true);
  // The turn is read from the table model. If it was the leaver's, the panel is closed here and
  // does not wait for the next turn event.
  if (tableModel() && tableModel()->getTableInfo().playerTurn == playerId) m_turns.closePanel();
}

void GameLayer::onKickedOut() {
  if (const auto players = m_seats.players(); !players.empty()) {
    players.front()->getPlayerProfile().stopAnimatingPlayerProfileOnTurn();
  }
  // The answer callback captures nothing of this layer, so it can still run when the board is
  // gone. It ends the controller first and then replaces the scene.
  AppShell::getDelegate()->showMessageDialogSingleButton(
      POPUP_REMOVED_FROM_TABLE, "You have been Kicked out of the game for not playing", [](bool) {
        AppShell::getDelegate()->removePopupOneBtn();
        GameSoundManager::getInstance().stopBackgroundMusic();
        GamePlay::Destruct();
        engine::director().replaceScene(MainMenuScene::createScene());
      });
}

// The board is built within one call, so no seat can arrive before it is loaded.
void GameLayer::addNewFriendIfSceneLoaded(const PlayerInfoStruct& seat) {
  // A false result means that nobody was seated, so neither the bids nor the notice follow.
  if (!m_seats.addNewFriend(seat)) return;
  m_diceBets.showSeatedBids();
  AppShell::showNotificationwithMessage(seat.name + " has Joined The Game", kNoticeSeconds, true);
}

// The board is emptied before the flag drops; from then on play() ignores whatever still arrives.
void GameLayer::onWinnerReceived(const WinnerInfoReceivedStruct& result) {
  AppShell::getDelegate()->removeInfoDialog();
  AppShell::getDelegate()->removeInputDialog();
  for (Player* const player : m_seats.players()) player->setVisible(false);
  clearGameBoard();
  m_stage.pot().hidePotAmount();
  m_tableJoined = false;

  const int timeout = base::toInt(result.timeout);
  // The result goes to the parent, beside this layer, so removing the board does not take it away.
  // GameScene finds it by this tag and removes it when the next table comes.
  const engine::Placement onTop{.z = kResultOrder, .tag = app::tag::kResult};
  if (m_stage.isEndless()) {
    parent()->add(InfiniteResultLayer::createLayer(result, timeout), onTop);
  } else {
    parent()->add(ResultLayer::createLayer(result, timeout), onTop);
  }
}

void GameLayer::clearGameBoard() {
  if (const auto players = m_seats.players(); !players.empty()) {
    players.front()->getPlayerProfile().stopAnimatingPlayerProfileOnTurn(true);
  }
  // The same call that set up the bidding layer when the board was built.
  m_diceBets.setBiddingLayer();
  m_turns.closePanel();
}

}  // namespace SnakeLadder
