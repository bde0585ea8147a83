#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/account/coupon_records.h"
#include "records/admin_message_records.h"

namespace app {

class DialogHub;
class GameConfigStore;
class OverlayHost;
class Shop;

// Coupons and invite codes, and what the server's admin messages bring: daily bonus, rating prompt, alerts.
class Rewards {
 public:
  Rewards(DialogHub& dialogs, const OverlayHost& overlays, const GameConfigStore& config, Shop& shop)
      : m_dialogs(dialogs), m_overlays(overlays), m_config(config), m_shop(shop) {}

  // Codes are sent in lower case; an empty one is not sent.
  static void sendCouponCode(const std::string& code);
  void OnSendCouponCodeError(const InviteCouponCodeStruct& reply);
  void OnRedeemCouponSuccess(const RedeemCouponSuccessStruct& push);

  // The code of an invite link is stored until a main menu can redeem it.
  static void saveDeepLinkReferralCodeString(const std::string& code);
  static std::string getDeepLinkReferralCodeString();
  static void processDeepLinkReferralCode();
  // The code of the link through which the app was installed; only the first answer after the install counts.
  static void onInstallReferralCode(const std::string& code);
  void setDeepLinkValue(std::map<std::string, std::string> values) { m_deepLinkValues = std::move(values); }

  void OnGetInviteInfoSuccess(const InviteFeatureStruct& push);
  // Null until the first push.
  const InviteFeatureStruct* getInviteInfo() const { return m_inviteInfo ? &*m_inviteInfo : nullptr; }
  // The coins for each accepted invitation; empty until the first push.
  std::string getInviteMoney() const { return m_inviteInfo ? m_inviteInfo->inviteIncentive : ""; }

  void OnAdminMessageReceived(const CPPAdminMessage& message);
  // The message is always the configured or the built-in one.
  void showRateUsLayer(const std::string& unused = {}, const std::string& storeUrl = {}) const;
  void showDailyBonusLayer(const LoyaltyBonusStruct& bonus) const;
  void handleAlerts(const std::vector<AlertStruct>& alerts);
  void removeAlertFromList(const std::string& id);
  void forgetAlerts() { m_alerts.clear(); }

 private:
  DialogHub& m_dialogs;
  const OverlayHost& m_overlays;
  const GameConfigStore& m_config;
  Shop& m_shop;
  std::optional<InviteFeatureStruct> m_inviteInfo;
  std::map<std::string, std::string> m_deepLinkValues;
  std::string m_bonusOfferMode;
  std::vector<AlertStruct> m_alerts;
  bool m_allAlertsSeen = true;
};

}  // namespace app
