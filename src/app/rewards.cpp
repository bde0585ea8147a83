/*
 * Redeems coupon and referral codes and acts on the server's admin messages. Referral codes from
 * links and from the install share one settings key, where they wait until
 * processDeepLinkReferralCode sends them. Admin messages are sorted by their type text, and an
 * unknown type does nothing.
 */
#include "app/rewards.h"

#include <algorithm>

#include "app/dialog_hub.h"
#include "app/game_config_store.h"
#include "app/overlay_host.h"
#include "app/settings_keys.h"
#include "app/shop.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "protocol/table/tasks_manager.h"
#include "screens/application_rating_manager.h"
#include "screens/daily_bonus_layer.h"
#include "screens/invite_layer.h"
#include "session/jabber.h"

namespace app {
namespace {

constexpr char kInstallReferralDoneKey[] = "isfbreferdone";
constexpr char kRatingMessage[] = "Enjoying the Game ? \n Don't Forget to \n Rate us !";
constexpr int kCouponErrorSeconds = 2;
// Above the overlays at z 1, but below the shop at 5 and the achievements at 10, which are added
// to the same content node.
constexpr int kDailyBonusZ = 4;

}  // namespace

void Rewards::sendCouponCode(const std::string& code) {
  if (!code.empty()) VYN_Tasks::TasksManager::getInstance().sendCouponCode(base::toLower(code));
}

void Rewards::OnSendCouponCodeError(const InviteCouponCodeStruct& reply) {
  if (!reply.error.empty()) m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, reply.error, kCouponErrorSeconds);
}

void Rewards::OnRedeemCouponSuccess(const RedeemCouponSuccessStruct& push) {
  m_dialogs.removePopupOneBtn();
  m_dialogs.showMessageDialog(POPUP_REWARD, push.message);
}

void Rewards::saveDeepLinkReferralCodeString(const std::string& code) {
  engine::settings().setString(kReferralCodeKey, code);
  engine::settings().flush();
}

std::string Rewards::getDeepLinkReferralCodeString() { return engine::settings().getString(kReferralCodeKey); }

void Rewards::processDeepLinkReferralCode() {
  const std::string code = getDeepLinkReferralCodeString();
  // A request made while logged out is lost, and the code would be lost with it.
  if (code.empty() || !CJabber::getInstance().IsLoggedIn()) return;
  sendCouponCode(code);
  // Cleared as soon as it is sent, without waiting for the answer, so the next call does not send
  // the same code again.
  saveDeepLinkReferralCodeString("");
}

void Rewards::onInstallReferralCode(const std::string& code) {
  engine::Settings& settings = engine::settings();
  if (settings.getBool(kInstallReferralDoneKey)) return;
  // An empty code leaves a stored one alone, yet the done flag below is still set, so a code
  // reported later is ignored.
  if (!code.empty()) settings.setString(kReferralCodeKey, code);
  settings.setBool(kInstallReferralDoneKey, true);
  settings.flush();
}

void Rewards::OnGetInviteInfoSuccess(const InviteFeatureStruct& push) {
  // Kept for screens that ask later through getInviteInfo; an invite screen already open is
  // updated at once.
  m_inviteInfo = push;
  m_inviteInfo->error.clear();
  if (auto* screen = m_overlays.overlay<InviteLayer>(Overlay::Invite)) {
    screen->updateShareCodeAndMoney(push.inviteCode, push.inviteIncentive);
  }
}

void Rewards::OnAdminMessageReceived(const CPPAdminMessage& message) {
  if (message.type == "rateus") {
    showRateUsLayer();
  } else if (message.type == "code_redeemed") {
    m_dialogs.showMessageDialog(POPUP_ADMIN_MESSAGE, message.message);
  } else if (message.type == "daily_reward") {
    // Must come before showDailyBonusLayer, which reads the shop's offer wall state and
    // m_bonusOfferMode. Without an offer wall the mode keeps its previous value.
    m_shop.setOfferWall(message.offerwall == Shop::kOfferWall);
    if (m_shop.hasOfferWall()) m_bonusOfferMode = Shop::kOfferWall;
    showDailyBonusLayer(message.loyaltyBonus);
  } else if (message.type == "alert") {
    handleAlerts(message.alerts);
  }
}

void Rewards::showRateUsLayer(const std::string& /*unused*/, const std::string& storeUrl) const {
  const std::string message = m_config.configured(&VYN_Tasks::GameConfigStruct::ratemsg, kRatingMessage);
  ApplicationRatingManager::getInstance().userTapOnRateButton(message, storeUrl);
}

void Rewards::showDailyBonusLayer(const LoyaltyBonusStruct& bonus) const {
  engine::Node* content = engine::director().content();
  // With no scene content the bonus is not shown, nor is it kept for later.
  if (!content) return;
  auto layer = DailyBonusLayer::createDailyBonus();
  layer->setList(bonus);
  layer->setTapJoyStatus(m_shop.hasOfferWall());
  layer->setOfferMode(m_bonusOfferMode);
  content->add(std::move(layer), {.z = kDailyBonusZ});
}

void Rewards::handleAlerts(const std::vector<AlertStruct>& alerts) {
  for (const AlertStruct& alert : alerts) {
    if (std::ranges::count(m_alerts, alert.id, &AlertStruct::id) > 0) return;
    // The alert's id is also its settings key. One alert whose flag is not set is enough to turn
    // m_allAlertsSeen false.
    if (!engine::settings().getBool(alert.id)) m_allAlertsSeen = false;
    m_alerts.push_back(alert);
  }
}

void Rewards::removeAlertFromList(const std::string& id) {
  // An id that is not in the list changes nothing.
  std::erase_if(m_alerts, [&id](const AlertStruct& alert) { return alert.id == id; });
}

}  // namespace app
