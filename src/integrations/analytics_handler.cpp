#include "integrations/analytics_handler.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"
#include "integrations/analytics_constants.h"
#include "integrations/apps_flyer_handler.h"
#include "integrations/facebook_handler.h"
#include "integrations/flurry_handler.h"
#include "integrations/query_text.h"
#include "protocol/account/admin_message_tasks.h"
#include "services/device_helper.h"
#include "services/instance_slot.h"
#include "services/location_manager.h"
#include "services/platform_name.h"
#include "session/jabber.h"

namespace zelvo {

AnalyticsHandler::AnalyticsHandler() { readIni(); }

AnalyticsHandler& AnalyticsHandler::getInstance() { return InstanceSlot<AnalyticsHandler>::get(); }

void AnalyticsHandler::initialize() {
  connectToSession();
  initializeFlurry();
  initializeAppsFlyer();
  initializeZelvoAnalytics();
}

void AnalyticsHandler::connectToSession() {
  if (!CJabber::exists()) return;
  m_listenerStart.disconnect();
  m_listenerStart = CJabber::getInstance().signals().SignalInitListeners.connect([this] { onInitListeners(); });
}

void AnalyticsHandler::onInitListeners() {
  StartListener<talk_common::AnalyticsParameterTask>(
      [this](const AnalyticsParameter& params) { setParamsFromServer(params); });
}

void AnalyticsHandler::initializeFlurry() {
  const std::string key = m_keys.get_value(PLATFORM, analytics::kFlurryKey);
  if (key.empty()) return;
  FlurryHandler::getInstance().startSession(key);
  readFixedParams(kFlurry);
}

void AnalyticsHandler::initializeAppsFlyer() {
  const std::string key = m_keys.get_value(PLATFORM, analytics::kAppsFlyerKey);
  if (key.empty()) return;
  DeviceHelper& device = DeviceHelper::getInstance();
  AppsFlyerHandler& appsFlyer = AppsFlyerHandler::getInstance();
  appsFlyer.setAppsFlyerKey(key);
  appsFlyer.setUserId(m_keys.get_value(PLATFORM, analytics::kAppsFlyerAppId), device.getAndroidId());
  appsFlyer.setCurrencyCode(device.getCurrencyCode());
  appsFlyer.sendTracking();
  readFixedParams(kAppsFlyer);
}

void AnalyticsHandler::initializeZelvoAnalytics() { readFixedParams(kOwnEndpoint); }

void AnalyticsHandler::stop() {
  stopFlurry();
  stopAppsflyer();
}

void AnalyticsHandler::stopFlurry() { FlurryHandler::getInstance().stopSession(); }

void AnalyticsHandler::stopAppsflyer() { AppsFlyerHandler::destruct(); }

void AnalyticsHandler::logEvent(const std::string& name, const Params& params) {
  route(name, params, Marker::Honoured, [&](const Params& all) { FlurryHandler::getInstance().logEvent(name, all); });
}

void AnalyticsHandler::logError(const std::string& name, const std::string& message, const Params& params) {
  route(name, params, Marker::Honoured, [&](const Params&) { FlurryHandler::getInstance().logError(name, message); });
}

void AnalyticsHandler::logPageView(const std::string& page, const Params& params) {
  route(page, params, Marker::Ignored, [&](const Params&) { FlurryHandler::getInstance().logPageView(page); });
}

void AnalyticsHandler::route(const std::string& name, const Params& params, Marker marker,
                             const std::function<void(const Params&)>& toFlurry) {
  fillGeneralParams();
  const auto pieces = getVectorFromTokenSeperatedString(m_events.get_value(analytics::kEventSection, name), ',');
  // Unlike a token, the marker counts only when it is written exactly; published files may rely on that.
  const bool withCustomParams =
      marker == Marker::Ignored || std::ranges::count(pieces, analytics::kNotCustomEvent) == 0;

  for (const std::string& piece : pieces) {
    const auto* names =
        std::ranges::find(analytics::kTrackers, base::toLower(base::trim(piece, " ")), &analytics::TrackerNames::token);
    const auto tracker = static_cast<Tracker>(names - analytics::kTrackers);
    if (tracker == kTrackerCount) continue;

    Params all = m_general.fillMap(m_fixedParams[tracker]);
    if (withCustomParams) all.insert(params.begin(), params.end());
    if (tracker == kFlurry) toFlurry(all);
    if (tracker == kAppsFlyer) AppsFlyerHandler::getInstance().trackEvent(name, all);
    if (tracker == kOwnEndpoint) sendEvent(name, all);
  }
}

void AnalyticsHandler::fillGeneralParams() {
  DeviceHelper& device = DeviceHelper::getInstance();
  GeneralParams& general = m_general;
  general.platform = PLATFORM;
  if (general.deviceId.empty()) general.deviceId = device.getNormalizedDeviceId();
  if (general.deviceName.empty()) general.deviceName = device.getDeviceModel();
  if (general.osVersion.empty()) general.osVersion = device.getDeviceOsVer();
  if (general.latitude.empty() || general.longitude.empty()) {
    const auto keep = [&general](bool, const std::string& latitude, const std::string& longitude) {
      general.latitude = latitude;
      general.longitude = longitude;
    };
    const LocationStruct known = LocationManager::getInstance().getLocationSync(keep);
    keep(true, known.latitude, known.longitude);
  }
  if (general.gender.empty()) general.gender = FacebookHandler::getInstance().getGender();
  fillSessionParams();
  general.allowedPermissions = device.getAllowedPermissions();
  general.localeLanguage = device.getLocaleLanguage();
  if (general.installerStoreName.empty()) general.installerStoreName = device.getInstallerStoreName();
  if (general.appVersion.empty()) general.appVersion = device.getAppVersion();
}

void AnalyticsHandler::fillSessionParams() {
  m_general.userId = CJabber::exists() ? DeviceHelper::getInstance().getUserID() : "";
  if (m_general.userId.empty()) {
    m_general.loginType = "NA";
    return;
  }
  const LoginType type = CJabber::getInstance().getLoginType();
  if (type == LoginType::Guest) m_general.loginType = "Guest";
  if (type == LoginType::Facebook) m_general.loginType = "Facebook";
}

void AnalyticsHandler::notifyServer(InstallTracker::RequestType type, const std::string& referrer) {
  InstallTracker::getInstance().notify_server(type, referrer);
}

void AnalyticsHandler::setSessionStartTime() {
  m_general.sessionStart = std::chrono::floor<std::chrono::seconds>(base::Clock::date());
}

void AnalyticsHandler::onPushTokenReceived(const std::string& token) {
  AppsFlyerHandler::getInstance().registerUninstall(token);
}

void AnalyticsHandler::setCaptureUncaughtException(bool capture) {
  FlurryHandler::getInstance().setCaptureUncaughtException(capture);
}

}  // namespace zelvo
