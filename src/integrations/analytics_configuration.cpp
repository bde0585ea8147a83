// The hub's two configuration files, and the parameters that the game server pushes.

#include <algorithm>

#include "base/numbers.h"
#include "engine/settings.h"
#include "integrations/analytics_constants.h"
#include "integrations/analytics_handler.h"
#include "protocol/account/analytics_records.h"
#include "services/configuration.h"
#include "services/log.h"
#include "services/web_manager.h"

namespace zelvo {
namespace {

using analytics::ConfigurationFile;

constexpr std::chrono::days kDownloadLifetime{365};
constexpr const char* kSeparator = "=";

// The download when there is one, otherwise the asset.
std::string pathOf(const ConfigurationFile& file) {
  const std::string cached = WebManager::getInstance().getCompleteFileName(file.name);
  return cached.empty() ? file.name : cached;
}

// The address is remembered only once its file is on disk, so that a failure is tried again at the next login. An
// address that comes back is fetched anew: the cache would answer it without writing the file of the name, which holds
// what the address in between gave.
void downloadIfMoved(const ConfigurationFile& file, const std::string& url) {
  if (url.empty() || url == engine::settings().getString(file.addressKey)) return;
  const auto rememberAddress = [file, url](const ZResponse& response) {
    if (response.error || response.filePath.empty()) return;
    engine::settings().setString(file.addressKey, url);
    engine::settings().flush();
  };
  WebManager& cache = WebManager::getInstance();
  cache.deleteFileWithUrl(url);
  cache.getWebPage({.url = url, .callback = rememberAddress, .ttl = kDownloadLifetime, .name = file.name});
}

}  // namespace

void AnalyticsHandler::readIni() {
  const std::string keysPath = pathOf(analytics::kKeysFile);
  const std::string eventsPath = pathOf(analytics::kEventsFile);
  logDebug(analytics::kLogTag, "keysFileName is %s and eventsFileName is %s", keysPath.c_str(), eventsPath.c_str());
  m_keys = IniReader(keysPath);
  m_keys.read_encrypted_file(configuration().keysFileCipher, kSeparator);
  m_events = IniReader(eventsPath);
  m_events.read_ini_file(kSeparator);
}

void AnalyticsHandler::readFixedParams(Tracker tracker) {
  static_assert(std::size(analytics::kTrackers) == kTrackerCount);
  const analytics::TrackerNames& names = analytics::kTrackers[tracker];
  m_fixedParams[tracker] =
      getKeyValMapForTracker(analytics::kTrackerSection, names.paramCount, names.keyPrefix, names.valuePrefix);
}

AnalyticsHandler::Params AnalyticsHandler::getKeyValMapForTracker(std::string_view section, std::string_view countName,
                                                                  const std::string& keyPrefix,
                                                                  const std::string& valuePrefix) const {
  // A downloaded file must not be able to stall every later start with a count in the billions.
  constexpr int kMaxCount = 1000;
  const int count = std::min(base::toInt(m_events.get_value(section, countName)), kMaxCount);
  Params params;
  for (int i = 1; i <= count; ++i) {
    const std::string number = std::to_string(i);
    params.emplace(m_events.get_value(section, keyPrefix + number), m_events.get_value(section, valuePrefix + number));
  }
  return params;
}

void AnalyticsHandler::setParamsFromServer(const AnalyticsParameter& params) {
  m_general.level = params.level;
  m_general.initialChips = params.chips;
  m_general.isPaidUser = params.is_paid_user;
  m_general.firstTimeLogin = params.is_first_time_login;
  downloadIfMoved(analytics::kKeysFile, params.keys_ini_url);
  downloadIfMoved(analytics::kEventsFile, params.events_ini_url);
}

}  // namespace zelvo
