#include "integrations/general_params.h"

#include <iterator>
#include <vector>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/text.h"

namespace zelvo {
namespace {

// Templates name these by their place, counted from 1.
constexpr struct {
  const char* name;
  std::string GeneralParams::*value;
} kParameters[] = {
    {"platform", &GeneralParams::platform},
    {"osversion", &GeneralParams::osVersion},
    {"devicename", &GeneralParams::deviceName},
    {"deviceid", &GeneralParams::deviceId},
    {"latitude", &GeneralParams::latitude},
    {"longitude", &GeneralParams::longitude},
    {"gender", &GeneralParams::gender},
    {"userid", &GeneralParams::userId},
    {"logintype", &GeneralParams::loginType},
    {"ispaiduser", &GeneralParams::isPaidUser},
    {"firsttimelogin", &GeneralParams::firstTimeLogin},
    {"level", &GeneralParams::level},
    {"relativetimefromlaunch", &GeneralParams::relativeTimeFromLaunch},
    {"installerstorename", &GeneralParams::installerStoreName},
    {"appversion", &GeneralParams::appVersion},
    {"initial_chips", &GeneralParams::initialChips},
    {"allowed_permissions", &GeneralParams::allowedPermissions},
    {"locale_language", &GeneralParams::localeLanguage},
};

// The analytics service receives this unit, although the figure is followed by "s".
constexpr std::chrono::seconds kRelativeTimeUnit{10000};

}  // namespace

GeneralParams::Map GeneralParams::fillMap(const Map& templates) {
  getRelativeTimeFromLaunch();
  Map filled;
  for (const auto& [name, pattern] : templates) {
    std::vector<std::string> entries;
    for (const std::string& piece : base::split(pattern, ':')) {
      const int number = base::toInt(piece);
      if (number < 1 || number > std::ssize(kParameters)) continue;
      const auto& parameter = kParameters[number - 1];
      entries.push_back(parameter.name + ('-' + this->*parameter.value));
    }
    filled[name] = base::join(entries, ":");
  }
  return filled;
}

std::string GeneralParams::getRelativeTimeFromLaunch() {
  if (sessionStart) {
    const auto elapsed = std::chrono::floor<std::chrono::seconds>(base::Clock::date()) - *sessionStart;
    relativeTimeFromLaunch = std::to_string(elapsed / kRelativeTimeUnit) + "s";
  }
  return relativeTimeFromLaunch;
}

}  // namespace zelvo
