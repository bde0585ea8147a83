// The game's push listeners, and the `AppShell` handler that each one feeds.

#include "app/app_shell.h"
#include "protocol/account/achievement_tasks.h"
#include "protocol/account/coupon_tasks.h"
#include "protocol/account/wallet_listener.h"
#include "protocol/table/bet_tasks.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/roll_tasks.h"
#include "protocol/table/table_listeners.h"
#include "protocol/table/tasks_manager.h"
#include "protocol/table/turn_listeners.h"
#include "protocol/table/winner_listener.h"

namespace VYN_Tasks {
namespace {

// The handler is a template argument, so the lambda captures nothing and each pair of listener and
// handler gets its own function. The handler must accept the record type that the listener
// delivers, otherwise the line in the table below does not compile. The delegate is looked up at
// each push, not when the listener starts.
template <class Listener, auto kHandler>
void listen() {
  StartListener<Listener>([](const auto& record) { (AppShell::getDelegate()->*kHandler)(record); });
}

}  // namespace

// On the XMPP thread. Whether a push concerns the current table is for the handlers to decide.
void TasksManager::OnInitListeners() {
  // A player who was invited, or who rejoins, learns the table's address only from its snapshot.
  const auto onSnapshot = [](const VYNTableInfoStruct& snapshot) {
    // Stored before the handler runs, so that the facade already has the address by then. Each
    // snapshot overwrites it, whichever table it describes.
    getInstance().m_currentTableJid = snapshot.tableJid;
    AppShell::getDelegate()->onTableInfoRecieved(snapshot);
  };

  // This listener also delivers an empty wallet, for an iq that is not a "set", so the handler has
  // to cope with a record whose fields are all blank.
  listen<game_tasks::PlayerUpdateMoneyListenerTask, &AppShell::OnPlayerUpdateMoneyReceived>();
  // The one listener not started through listen(), because its callback has to store the table's
  // address as well as call the shell.
  StartListener<TableInformationListenerTask>(onSnapshot);
  listen<SeatUpdateListenerTask, &AppShell::onNewPlayerReceived>();
  listen<GameStartListenerTask, &AppShell::onGameStartReceived>();
  listen<SessionScreenAdminListener, &AppShell::onAdminUpdate>();
  listen<FriendInviteCancelListener, &AppShell::onPlayerChallengeNotAccepted>();
  listen<PlayerTurnListenerTask, &AppShell::onPlayerTurnReceived>();
  listen<DiceNumberListenerTask, &AppShell::onDiceNumberReceived>();
  listen<BiddingStartTimeListenerTask, &AppShell::onBiddingTimeStartReeceived>();
  listen<BidSelectedListenerTask, &AppShell::onBidSelectionReceived>();
  listen<WinnerListenerTask, &AppShell::onWinnerReceived>();
  listen<TableUpdateListenerTask, &AppShell::onTableUpdateRecieved>();
  listen<GameChallengeListenerTask, &AppShell::onGameChallengeReceived>();
  listen<AchievementListener, &AppShell::OnAchievementUnlocked>();
  listen<AchievementProgressListener, &AppShell::OnAchievementProgressRecieved>();
  // The success of a coupon arrives by this route alone; to_app::coupon passes on nothing but
  // refusals of the request itself.
  listen<CouponRedeemSuccessListener, &AppShell::OnRedeemCouponSuccess>();
  listen<DebugMessageListener, &AppShell::onDebugMessageRecieved>();
  listen<GetInviteInfoListener, &AppShell::OnGetInviteInfoSuccess>();
  listen<InfiniteModeBetUpdateListener, &AppShell::onInfiniteModeBidUpdateReceived>();
  listen<InfiniteModeOddsUpdateListener, &AppShell::onInfiniteModeOddsUpdateReceived>();
  listen<UpdateMoneyOnTable, &AppShell::updateChipsInGame>();
}

}  // namespace VYN_Tasks
