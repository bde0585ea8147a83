#include "screens/application_rating_manager.h"

#include "engine/settings.h"
#include "protocol/table/tasks_manager.h"
#include "screens/application_rating_layer.h"
#include "screens/common/lobby_actions.h"
#include "services/device_helper.h"
#include "services/instance_slot.h"

using engine::settings;

namespace {

constexpr std::string_view kLaunchesKey = "kARMAppLaunchesCount";
constexpr std::string_view kVersionKey = "kARMCurrentAppVersion";
constexpr std::string_view kRatedKey = "kARMRatedCurrentVersion";
constexpr std::string_view kConfiguredKey = "kARMApplicationConfigured";
constexpr std::string_view kNextPromptKey = "kARMNextPromptTime";
constexpr std::string_view kLastPromptKey = "kARMLastPromptTime";

constexpr std::chrono::duration<double> kPromptInterval = std::chrono::days(5);
constexpr int kLaunchesForPrompt = 10;

double now() { return static_cast<double>(VYN_Tasks::TasksManager::GetUTCTimeIntervalSince1970()); }

// A time that has not been set counts as now.
double storedTime(std::string_view key) {
  const double time = settings().getDouble(key);
  return time > 0 ? time : now();
}

}  // namespace

ApplicationRatingManager& ApplicationRatingManager::getInstance() {
  return zelvo::InstanceSlot<ApplicationRatingManager>::get();
}

void ApplicationRatingManager::userTapOnRateButton(const std::string& message, const std::string&) {
  m_message = message;
  openRatingDialog();
}

void ApplicationRatingManager::openRatingDialog() const {
  const std::string storeUrl = screens::shell().configured(&VYN_Tasks::GameConfigStruct::rateurl_and, "");
  if (!storeUrl.empty() && ApplicationRatingLayer::showApplicationRatingLayer(app::kGameTitle, m_message, storeUrl)) {
    incrementAndUpdateValues();
  }
}

void ApplicationRatingManager::incrementAndUpdateValues() {
  const double last = storedTime(kNextPromptKey);
  settings().setDouble(kLastPromptKey, last);
  settings().setDouble(kNextPromptKey, last + kPromptInterval.count());
  settings().setInt(kLaunchesKey, 0);
}

void ApplicationRatingManager::userAgreeToRate() { settings().setBool(kRatedKey, true); }

void ApplicationRatingManager::applicationLaunched() const {
  settings().setInt(kLaunchesKey, std::int64_t{settings().getInt(kLaunchesKey)} + 1);
  const std::string version = zelvo::DeviceHelper::getInstance().getAppVersion();
  if (const std::string known = settings().getString(kVersionKey); known.empty() || known != version) {
    settings().setString(kVersionKey, version);
    settings().setBool(kRatedKey, false);
  }
  performCalculations();
}

void ApplicationRatingManager::performCalculations() const {
  if (!settings().getBool(kConfiguredKey)) {
    settings().setDouble(kNextPromptKey, now());
    settings().setInt(kLaunchesKey, 0);
    settings().setBool(kConfiguredKey, true);
  } else if (canRate()) {
    openRatingDialog();
  }
}

bool ApplicationRatingManager::canRate() {
  return !userAlreadyRatedCurrentVersion() && (canRateOnTheBasisOfTime() || canRateOnTheBasisOfNumberOfLaunches());
}

bool ApplicationRatingManager::canRateOnTheBasisOfTime() {
  const double next = storedTime(kNextPromptKey);
  return next <= storedTime(kLastPromptKey);
}

bool ApplicationRatingManager::canRateOnTheBasisOfNumberOfLaunches() {
  return settings().getInt(kLaunchesKey) >= kLaunchesForPrompt;
}

bool ApplicationRatingManager::userAlreadyRatedCurrentVersion() { return settings().getBool(kRatedKey); }
