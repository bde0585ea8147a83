#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace zelvo {

// The device and player parameters that the trackers' templates draw on.
struct GeneralParams {
  using Map = std::map<std::string, std::string>;

  // Replaces each template, such as "1:12", by what it names: "platform-android:level-7".
  Map fillMap(const Map& templates);
  std::string getRelativeTimeFromLaunch();

  std::string platform;
  std::string osVersion;
  std::string deviceName;
  std::string deviceId;
  std::string latitude;
  std::string longitude;
  std::string gender;
  std::string userId;
  std::string loginType;
  std::string isPaidUser;
  std::string firstTimeLogin;
  std::string level;
  std::string relativeTimeFromLaunch = "NA";
  std::string installerStoreName;
  std::string appVersion;
  std::string initialChips;
  std::string allowedPermissions;
  std::string localeLanguage;
  std::optional<std::chrono::sys_seconds> sessionStart;
};

}  // namespace zelvo
