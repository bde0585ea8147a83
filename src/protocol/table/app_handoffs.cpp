// The facade's hand-offs of replies to `AppShell`.

#include "protocol/table/app_handoffs.h"

#include "app/app_shell.h"
#include "protocol/table/tasks_manager.h"

namespace {

// Looks the delegate up on every call instead of keeping it. The pointer is dereferenced
// unchecked, so the delegate must be set before the first reply comes in.
AppShell& shell() { return *AppShell::getDelegate(); }

}  // namespace

namespace protocol::to_app {

// The board comes by value so that its rows can be moved on to the handler. On failure only the
// error text is passed, and show is dropped.
void leaderBoard(bool show, bool success, LeaderBoardInfo board) {
  if (!success) return shell().OnGetLeaderBoardError(board.error);
  shell().OnGetLeaderBoardSuccess(std::move(board.rows), show);
}

// Unlike leaderBoard, a failed fetch ends here and the app hears nothing of it.
void globalLeaderBoard(bool show, bool success, LeaderBoardInfo board) {
  if (success) shell().OnGetGlobalLeaderBoardSuccess(std::move(board.rows), show);
}

void achievementList(bool success, VYN_Tasks::AchievementsStruct list) {
  if (!success) return shell().OnGetAchievementListError(list.error);
  shell().OnGetAchievementListSuccess(std::move(list));
}

// claimedId is the achievement the caller asked for. It is used only on failure; a success goes on
// with the id from the reply.
void achievementClaim(const std::string& claimedId, bool success, VYN_Tasks::ClaimAchievementStruct claim) {
  if (success) return shell().OnAchievementClaimSuccess(claim);
  // The screen has already shown the claim as paid, and a refusal does not say which one to take back.
  claim.id = claimedId;
  // Only the id was replaced, so whatever else the refusal brought reaches the handler as it came.
  shell().OnAchievementClaimError(claim);
}

// A failed share is dropped without a word to the app.
void achievementShare(bool success, const VYN_Tasks::ShareAchievementStruct& share) {
  if (success) shell().OnAchievementSharedSuccess(share);
}

// On failure the handler gets the fixed text "Error", and the record is ignored.
void chatPhrases(bool success, const GamePdmsStruct& phrases) {
  if (!success) return shell().OnGetPdmsError("Error");
  shell().OnGetPdmsSuccess(phrases);
}

void gameConfig(bool success, const VYN_Tasks::GameConfigStruct& config) {
  if (!success) return shell().onGetGameconfigError(config.error);
  shell().onGetGameConfigSuccess(config);
}

// Opens the dialog that playerCard takes away again, so a call of this should be followed by that
// one.
void playerCardRequested() { shell().showMessageDialog(POPUP_FETCHING_PLAYER, "Fetching Player Information..."); }

void playerCard(bool success, const VynPlayerStruct& card) {
  // Comes before the outcome is looked at, so the dialog goes away on failure too. Done only on
  // success, it would stay up after an error.
  shell().removeMessageDialog();
  if (!success) return shell().OnGetPlayerInfoError(card.error, card.from);
  shell().OnGetPlayerInfoSuccess(card);
}

// A redeemed coupon is announced by a push.
void coupon(bool success, const InviteCouponCodeStruct& coupon) {
  if (!success) shell().OnSendCouponCodeError(coupon);
}

// Only a failure is reported; a successful test purchase passes silently.
void testPurchase(bool success, const BuyForTestingStruct& purchase) {
  if (!success) shell().OnTestInAppError(purchase);
}

void tipsStored() { shell().storeHintsAndTips(); }

void networkChanged(bool reachable) { shell().onNetworkConnectivityChanged(reachable); }

bool isGuest() { return shell().isLoggedInViaGuest(); }

}  // namespace protocol::to_app

namespace VYN_Tasks {

// The address is stored before the shell is told, so the facade already knows the table while the
// handler runs.
void TasksManager::OnJoinPublicTableSuccess(const std::string& tableJid) {
  m_currentTableJid = tableJid;
  shell().OnJoinPublicTableSuccess(tableJid);
}

void TasksManager::OnJoinPublicTableError(const std::string& error) { shell().OnJoinPublicTableError(error); }

// The player waits under the same dialog as for a public table, and only this takes it away.
void TasksManager::OnJoinPrivateTableError(const std::string& error) { shell().OnJoinPublicTableError(error); }

void TasksManager::OnStartPrivateTableError(const std::string& error) { shell().OnStartPrivateTableError(error); }

void TasksManager::onInfiniteModeBetUpdateError(const std::string& error) {
  shell().onInfiniteModeBetUpdateError(error);
}

}  // namespace VYN_Tasks
