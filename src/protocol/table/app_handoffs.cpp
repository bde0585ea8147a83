// Empty until the app shell exists: the loader wants every function whose address is taken.

#include "protocol/table/app_handoffs.h"

#include "protocol/table/tasks_manager.h"

namespace protocol::to_app {
void leaderBoard(bool, bool, LeaderBoardInfo) {}
void globalLeaderBoard(bool, bool, LeaderBoardInfo) {}
void achievementList(bool, VYN_Tasks::AchievementsStruct) {}
void achievementClaim(const std::string&, bool, VYN_Tasks::ClaimAchievementStruct) {}
void achievementShare(bool, VYN_Tasks::ShareAchievementStruct) {}
void chatPhrases(bool, GamePdmsStruct) {}
void gameConfig(bool, VYN_Tasks::GameConfigStruct) {}
void playerCard(bool, VynPlayerStruct) {}
void coupon(bool, InviteCouponCodeStruct) {}
void testPurchase(bool, BuyForTestingStruct) {}
void networkChanged(bool) {}
}  // namespace protocol::to_app

namespace VYN_Tasks {
void TasksManager::onLoggedInSuccess() {}
void TasksManager::StateChange() {}
void TasksManager::LoggedOut(XmppError, int, bool) {}
void TasksManager::OnInitListeners() {}
void TasksManager::OnFriendsList(const std::vector<FriendInfo>&, bool) {}
void TasksManager::onChatReceived(const xmpp::Jid&, const std::string&, MessageReceivedType, bool) {}
void TasksManager::OnVcardInfoSuccess(const VCardInfoStrt&) {}
void TasksManager::OnGetProductListSuccess(const ProductAndOfferInfoStruct&) {}
void TasksManager::OnAdminMessageReceived(const AdminMessageInfo&) {}
void TasksManager::OnPurchaseSuccess(const ProductInfoStruct&) {}
void TasksManager::OnPurchaseError(const std::string&) {}
}  // namespace VYN_Tasks
