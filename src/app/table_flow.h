#pragma once

#include <string>

#include "app/popup_type.h"

namespace VYN_Tasks {
struct BidSelectionReceivedStruct;
struct BiddingStartTimeStruct;
struct DiceNumberReceivedStruct;
struct FriendInviteCancelInfo;
struct GameStartInfo;
struct InfiniteModeBetUpdate;
struct InfiniteModeOddsUpdate;
struct PlayerInfoStruct;
struct TableUpdateReceivedStruct;
struct TurnReceivedStruct;
struct UpdateAdminInfo;
struct UpdateMoneyOnTableStruct;
struct VYNTableInfoStruct;
struct WinnerInfoReceivedStruct;
}  // namespace VYN_Tasks

namespace app {

class CurrentTable;
class DialogHub;
class LocalPlayer;
class OverlayHost;
class SceneRouter;
class Shop;

// Takes what the server says about a table to the model, and moves the player between the main menu, the waiting room
// and the board.
class TableFlow {
 public:
  TableFlow(const LocalPlayer& player, CurrentTable& table, DialogHub& dialogs, SceneRouter& scenes,
            OverlayHost& overlays, Shop& shop)
      : m_player(player), m_table(table), m_dialogs(dialogs), m_scenes(scenes), m_overlays(overlays), m_shop(shop) {}

  // The outcomes of requests.
  void OnJoinPublicTableSuccess(const std::string& tableJid = {});
  void OnJoinPublicTableError(const std::string& error);
  void OnStartPrivateTableError(const std::string& error);
  void onInfiniteModeBetUpdateError(const std::string& error);

  // A snapshot says which table is the current one.
  void onTableSnapshot(const VYN_Tasks::VYNTableInfoStruct& snapshot);
  // Each of these pushes is dropped when it comes from another table.
  void onNewPlayerReceived(const VYN_Tasks::PlayerInfoStruct& seat);
  void onGameStartReceived(const VYN_Tasks::GameStartInfo& start);
  void onAdminUpdate(const VYN_Tasks::UpdateAdminInfo& update);
  void onTableUpdateRecieved(const VYN_Tasks::TableUpdateReceivedStruct& update);
  void onPlayerTurnReceived(const VYN_Tasks::TurnReceivedStruct& turn);
  void onDiceNumberReceived(const VYN_Tasks::DiceNumberReceivedStruct& roll);
  void onBiddingTimeStartReeceived(const VYN_Tasks::BiddingStartTimeStruct& window);
  void onBidSelectionReceived(const VYN_Tasks::BidSelectionReceivedStruct& bid);
  void onInfiniteModeBidUpdateReceived(const VYN_Tasks::InfiniteModeBetUpdate& bet);
  void onInfiniteModeOddsUpdateReceived(const VYN_Tasks::InfiniteModeOddsUpdate& odds);
  void onWinnerReceived(const VYN_Tasks::WinnerInfoReceivedStruct& result);
  void updateChipsInGame(const VYN_Tasks::UpdateMoneyOnTableStruct& money);

  // An invited friend will not come; the reason is shown if the table then ends.
  void onPlayerChallengeNotAccepted(const VYN_Tasks::FriendInviteCancelInfo& push);
  void onTableKillReceived(bool expired);
  // For when the player closes a POPUP_TABLE_KILLED or a POPUP_STATE_SYNC dialog.
  void onTableKillReceivedAction();
  static void onGameStateSyncAction() {}

  // Shows the scene that the model's state calls for.
  void syncGameAsPerGameState();
  // Closes the message dialog and syncs: now, or once the current work is done.
  void showVYNTable();
  void syncVYNTable(const std::string& unused = {});

 private:
  template <class Record>
  void queueIfCurrent(const Record& record);
  void startGameWithInfo();
  void showWaitingRoom();
  void showBoard();
  void leaveWithNotice(POPUP_TYPE kind, const std::string& text);
  void returnToMainMenu();

  const LocalPlayer& m_player;
  CurrentTable& m_table;
  DialogHub& m_dialogs;
  SceneRouter& m_scenes;
  OverlayHost& m_overlays;
  Shop& m_shop;
  std::string m_challengeDeclineMessage;
};

}  // namespace app
