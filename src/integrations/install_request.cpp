// The install tracker's direct report: one signed GET to the tracking service.

#include <utility>
#include <vector>

#include "engine/http.h"
#include "integrations/install_tracker.h"
#include "integrations/query_text.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "services/location_manager.h"
#include "services/log.h"
#include "services/md5.h"
#include "services/platform_name.h"
#include "session/jabber.h"

namespace zelvo {
namespace {

constexpr const char* kTag = "InstallTracking";
constexpr const char* kEndpointPath = "/it.php";

// All empty in an install report.
struct Credentials {
  std::string user{};
  std::string socialToken{};
  std::string guestToken{};
  std::string token{};
};

Credentials loginCredentials() {
  const DeviceHelper& device = DeviceHelper::getInstance();
  const std::string user = device.getUserID();
  switch (CJabber::getInstance().getLoginType()) {
    case LoginType::Facebook:
      return {.user = user, .socialToken = device.getToken(), .token = device.getToken()};
    case LoginType::Google:
      return {.user = user, .token = device.getToken()};
    default:
      const std::string token = InstallTracker::generate_guest_token(user);
      return {.user = user, .guestToken = token, .token = token};
  }
}

// A transfer that the server never answered carries no status: there is no response to speak of.
bool hasResponse(const engine::HttpResponse& response) { return response.statusCode != 0; }

}  // namespace

void InstallTracker::build_http_request(RequestType type) {
  if (hasLocation()) {
    const auto onAnswer =
        type == RequestType::Install ? &InstallTracker::onInstallAnswer : &InstallTracker::onLoginAnswer;
    engine::httpSend(build_request(type), [=, this](const auto& response) { (this->*onAnswer)(response); });
  } else if (!std::exchange(m_waitingForLocation, true)) {
    m_requestType = type;
    LocationManager::getInstance().getLocation([this](bool, const std::string& latitude, const std::string& longitude) {
      location_callback(latitude, longitude);
    });
  }
}

void InstallTracker::location_callback(const std::string& latitude, const std::string& longitude) {
  m_latitude = latitude;
  m_longitude = longitude;
  build_http_request(m_requestType);
  m_waitingForLocation = false;
}

std::string InstallTracker::build_request(RequestType type) const {
  DeviceHelper& device = DeviceHelper::getInstance();
  const Credentials credentials = type == RequestType::Login ? loginCredentials() : Credentials{};

  const struct {
    const char* key;
    std::string value;
    bool present = true;
  } rows[] = {
      {"deviceId=", device.getNormalizedDeviceId()},
      {"&dev_id_2=", device.getAndroidId()},
      {"&dev_id_type=", device.getDeviceIdType()},
      {"&allPermissions=", ""},
      {"&referral=", m_referral},
      {"&app=", device.getAppName()},
      {"&user=", credentials.user},
      {"&fbToken=", credentials.socialToken},
      {"&guestToken=", credentials.guestToken},
      {"&operator=", device.getOperator()},
      {"&token=", credentials.token},
      {"&token_type=", CJabber::getInstance().getLoginTypeValue()},
      {"&platform=", platform_},
      {"&source=", device.getAppSource()},
      {"&version=", device.getAppVersion()},
      {"&device_model=", device.getDeviceModel()},
      {"&device_oem=", device.getDeviceOEM()},
      {"&device_osver=", device.getDeviceOsVer()},
      {"&ntype=", device.getNetworkType()},
      {"&advid=", device.getAdvertisingId()},
      {"&lat=", m_latitude, hasLocation()},
      {"&long=", m_longitude, hasLocation()},
      {"&user_ids=", ""},
      {"&installed_apps=", ""},
      {"&it_version=", kVersion},
  };

  std::string query;
  for (const auto& row : rows) {
    if (row.present) query += row.key + formEncode(row.value);
  }
  return configuration().installBase + kEndpointPath + '?' + query + "&sig=" + md5(query + device.getAndroidId());
}

std::string InstallTracker::generate_guest_token(const std::string& userId) {
  return userId.empty() ? "" : md5(configuration().guestTokenPrefix + userId + configuration().guestTokenSuffix);
}

void InstallTracker::onInstallAnswer(const engine::HttpResponse& response) {
  if (!hasResponse(response)) {
    onInstallNotifyFailure();
    return logError(kTag, "Server install notification: Response NULL");
  }
  // A refusal leaves the flag unset, so that the next install report tries again.
  response.succeeded() ? onInstallNotified() : onInstallNotifyFailure();
  logDebug(kTag, "Server install notified : %ld", response.statusCode);
}

void InstallTracker::onLoginAnswer(const engine::HttpResponse& response) {
  onLoginNotified();
  if (hasResponse(response)) logDebug(kTag, "Login notified with status : %ld", response.statusCode);
}

}  // namespace zelvo
