#include "integrations/install_tracker.h"

#include <utility>

#include "engine/settings.h"
#include "integrations/json.h"
#include "java/call.h"
#include "services/device_helper.h"
#include "services/instance_slot.h"
#include "services/java_classes.h"
#include "services/shared_preference.h"
#include "session/jabber.h"

namespace zelvo {
namespace {

constexpr const char* kInstallNotifiedKey = "install_notified";
constexpr const char* kUserIdsKey = "userIds";
constexpr const char* kPreferenceGroup = "globalPref";

}  // namespace

InstallTracker& InstallTracker::getInstance() { return InstanceSlot<InstallTracker>::get(); }

void InstallTracker::notify_server(RequestType type, const std::string& referrer) {
  if (type != RequestType::Install) return notify_login(referrer);
  if (!is_install_notified()) notify_install();
}

void InstallTracker::notify_install() const {
  java::callStatic(java_class::kInstallReferrerNotifier, "notifyInstall", DeviceHelper::getInstance().getAppSource(),
                   "", kVersion);
}

void InstallTracker::notify_login(const std::string& referrer) {
  if (!referrer.empty()) m_referral = referrer;
  const DeviceHelper& device = DeviceHelper::getInstance();
  if (!device.IsNetworkAvailable() || !CJabber::exists() || !CJabber::getInstance().IsLoggedIn()) return;

  const CJabber& session = CJabber::getInstance();
  const bool hasAccessToken =
      session.getLoginType() == LoginType::Facebook || session.getLoginType() == LoginType::Google;
  java::callStatic(java_class::kInstallReferrerNotifier, "notifyLogin", device.getAppSource(), device.getUserID(),
                   hasAccessToken ? device.getToken() : "", session.getLoginTypeValue(), "", kVersion,
                   std::exchange(m_referral, {}));
}

bool InstallTracker::is_install_notified() const { return engine::settings().getBool(kInstallNotifiedKey); }

void InstallTracker::set_install_notified(bool notified) { engine::settings().setBool(kInstallNotifiedKey, notified); }

void InstallTracker::onInstallNotified() {
  set_install_notified(true);
  resetReferral();
}

void InstallTracker::saveUserId(const std::string& userId, const std::string& group) {
  rapidjson::Document groups = json::parse(getUserIds());
  if (!groups.IsObject()) groups.SetObject();
  auto& allocator = groups.GetAllocator();

  rapidjson::Value ids(rapidjson::kArrayType);
  if (const rapidjson::Value& stored = json::member(groups, group.c_str()); stored.IsArray()) {
    for (const rapidjson::Value& id : stored.GetArray()) {
      if (!id.IsString()) continue;
      if (json::text(id) == userId) return;
      ids.PushBack(json::makeText(json::text(id), groups), allocator);
    }
  }
  ids.PushBack(json::makeText(userId, groups), allocator);

  if (const auto entry = groups.FindMember(group.c_str()); entry != groups.MemberEnd()) {
    entry->value = ids;
  } else {
    groups.AddMember(json::makeText(group, groups), ids, allocator);
  }
  SharedPreference::getInstance().setStringForKey(kUserIdsKey, json::write(groups), kPreferenceGroup);
}

std::string InstallTracker::getUserIds() const {
  return SharedPreference::getInstance().getStringForKey(kUserIdsKey, kPreferenceGroup);
}

}  // namespace zelvo
