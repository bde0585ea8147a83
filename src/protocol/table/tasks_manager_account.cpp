// The facade's account and lobby requests.

#include <functional>

#include "base/files.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "protocol/account/achievement_tasks.h"
#include "protocol/account/config_tasks.h"
#include "protocol/account/coupon_tasks.h"
#include "protocol/account/leaderboard_tasks.h"
#include "protocol/account/shop_tasks.h"
#include "protocol/request_queue.h"
#include "protocol/table/app_handoffs.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "services/log.h"
#include "services/web_manager.h"

namespace VYN_Tasks {
namespace {

namespace to_app = protocol::to_app;
using protocol::queueRequest;

// Of the leaderboards and the player card.
constexpr char kStatisticsVersion[] = "2";

xmpp::Jid gameService() { return CJabber::getInstance().getGameServer(); }

void storeTips(const std::string& url, const zelvo::ZResponse& response) {
  if (response.error) return;
  zelvo::logDebug("MainApp", "Received callback for Hints and Tips");
  const std::string path = engine::files::writablePath() + std::string(protocol::kTipsFileName);
  if (response.body.empty() || !base::writeFileAtomically(path, response.body)) return;

  // Only now, or a download that failed would never be tried again.
  engine::settings().setString(protocol::kTipsUrlKey, url);
  engine::settings().setString(protocol::kTipsPathKey, path);
  to_app::tipsStored();
}

}  // namespace

void TasksManager::getLeaderBoard(bool show) {
  if (to_app::isGuest()) return;
  queueRequest<talk_common::GetLeaderBoardTask>(
      [to = gameService()](auto& task) { task.GetLeaderBoard(to, kStatisticsVersion); },
      std::bind_front(to_app::leaderBoard, show));
}

void TasksManager::getGlobalLeaderBoard(bool show) {
  if (to_app::isGuest()) return;
  queueRequest<talk_common::GetGlobalLeaderBoardTask>(
      [to = gameService()](auto& task) { task.GetGlobalLeaderBoard(to, kStatisticsVersion); },
      std::bind_front(to_app::globalLeaderBoard, show));
}

void TasksManager::getAllAchievements() {
  queueRequest<GetAllAchievementsTask>([to = gameService()](auto& task) { task.GetAchievementsList(to.str()); },
                                       to_app::achievementList);
}

void TasksManager::getPdmListFromServer() {
  queueRequest<talk_common::GetPdmsTask>([to = gameService()](auto& task) { task.GetPdms(to); }, to_app::chatPhrases);
}

void TasksManager::getGameConfig() {
  queueRequest<GetGameConfigTask>([to = gameService()](auto& task) { task.GetGameConfig(to.str()); },
                                  to_app::gameConfig);
}

void TasksManager::GetPlayerInfo(const std::string& address, const std::string& playerId) {
  to_app::playerCardRequested();
  const xmpp::Jid to(address.empty() ? m_currentTableJid : address);
  queueRequest<game_tasks::GetPlayerInfoTask>([=](auto& task) { task.GetPlayerInfo(to, playerId, kStatisticsVersion); },
                                              to_app::playerCard);
}

void TasksManager::claimAchievement(const std::string& id) {
  queueRequest<ClaimAchievementTask>([id, to = gameService()](auto& task) { task.ClaimAchievement(to, id); },
                                     std::bind_front(to_app::achievementClaim, id));
}

void TasksManager::shareAchievement(const std::string& id) {
  queueRequest<ShareAchievementTask>([id, to = gameService()](auto& task) { task.ShareAchievement(to, id); },
                                     to_app::achievementShare);
}

void TasksManager::sendCouponCode(const std::string& code) {
  queueRequest<SendCouponCodeTask>([code, to = gameService()](auto& task) { task.SendCouponCode(to, code); },
                                   to_app::coupon);
}

void TasksManager::testInAppTask(const std::string& productId) {
  queueRequest<BuyForTestingTask>([productId, to = gameService()](auto& task) { task.TestInapp(to, productId); },
                                  to_app::testPurchase);
}

void TasksManager::getTipsAndHints(const std::string& url) {
  if (!url.empty() && engine::settings().getString(protocol::kTipsUrlKey) == url) return to_app::tipsStored();
  zelvo::WebManager::getInstance().getWebPage({.url = url, .callback = std::bind_front(storeTips, url), .tag = "Test"});
}

}  // namespace VYN_Tasks
