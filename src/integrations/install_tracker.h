#pragma once

#include <string>

#include "services/instance_slot.h"

namespace engine {
struct HttpResponse;
}

namespace zelvo {

// Reports the install and every login, with the install referrer, to the tracking service. Game thread only.
class InstallTracker {
 public:
  enum class RequestType { Install = 0, Login = 1 };

  static InstallTracker& getInstance();

  // The reports that go through the app's Java side.
  void notify_server(RequestType type, const std::string& referrer);
  void notify_install() const;
  // While offline or logged out only the referrer is kept, for the next report.
  void notify_login(const std::string& referrer);

  bool is_install_notified() const;
  void set_install_notified(bool notified);

  // The direct report over HTTP. It waits for the device's location first.
  void build_http_request(RequestType type = RequestType::Install);
  std::string build_request(RequestType type) const;
  static std::string generate_guest_token(const std::string& userId);
  void location_callback(const std::string& latitude, const std::string& longitude);

  void onInstallNotified();
  void onLoginNotified() { resetReferral(); }
  void onInstallNotifyFailure() { resetReferral(); }
  void onLoginNotifyFailure() { resetReferral(); }
  void resetReferral() { m_referral.clear(); }

  void saveUserId(const std::string& userId, const std::string& group);
  // A JSON object that holds an array of ids for each group; empty when none was saved.
  std::string getUserIds() const;

 private:
  static constexpr const char* kVersion = "2.0";

  friend class InstanceSlot<InstallTracker>;
  InstallTracker() = default;

  bool hasLocation() const { return !m_latitude.empty() && !m_longitude.empty(); }
  void onInstallAnswer(const engine::HttpResponse& response);
  void onLoginAnswer(const engine::HttpResponse& response);

  std::string m_latitude;
  std::string m_longitude;
  std::string m_referral;
  RequestType m_requestType = RequestType::Install;
  bool m_waitingForLocation = false;
};

}  // namespace zelvo
