/*
 * Answers questions about the device by passing them to Java, and brings Java's later reports over
 * to the game thread. The identifier takes the longest path: memory first, then the settings
 * store, then Java, whose answer may come at once or through onDeviceIdRcvd. Callers wait in a
 * list until then. Reachability is an atomic flag with a locked list of listeners, since reports
 * may come on any thread while the game thread reads and registers.
 */
#include "services/device_helper.h"

#include <iterator>
#include <utility>

#include "engine/game_thread.h"
#include "engine/language.h"
#include "engine/settings.h"
#include "services/device_jni.h"
#include "services/instance_slot.h"
#include "services/location_manager.h"
#include "services/log.h"

namespace zelvo {
namespace {

constexpr const char* kTag = "DeviceHelper";
constexpr const char* kIdentifierKey = "unique_identifier";

// By the engine's language values, in its order.
constexpr const char* kLanguageNames[] = {
    "ENGLISH", "CHINESE", "FRENCH",    "ITALIAN",   "GERMAN",     "SPANISH", "DUTCH",
    "RUSSIAN", "KOREAN",  "JAPANESE",  "HUNGARIAN", "PORTUGUESE", "ARABIC",  "NORWEGIAN",
    "POLISH",  "TURKISH", "UKRAINIAN", "ROMANIAN",  "BULGARIAN",
};
// Stops the build when the names and the engine's values up to Bulgarian differ in number: 19
// names need Bulgarian to be 18. Two names in the wrong order would still compile.
static_assert(std::size(kLanguageNames) == static_cast<std::size_t>(engine::LanguageType::Bulgarian) + 1);

}  // namespace

// Asks Java once, so that IsNetworkAvailable has an answer before the first report arrives.
DeviceHelper::DeviceHelper() : m_reachable(isNetworkAvailableAndroidJNI()) {}

DeviceHelper& DeviceHelper::getInstance() { return InstanceSlot<DeviceHelper>::get(); }

std::string DeviceHelper::getAppName() const { return getAppNameJNI(); }
std::string DeviceHelper::getAppVersion() const { return getAppVersionJNI(); }
std::string DeviceHelper::getInstallerStoreName() const { return getInstallerStoreNameJNI(); }
std::string DeviceHelper::getAllowedPermissions() const { return getAllowedPermissionsJNI(); }
bool DeviceHelper::isAppOnForeground() const { return isAppOnForegroundJNI(); }
std::string DeviceHelper::getDeviceModel() const { return getDeviceModelJNI(); }
std::string DeviceHelper::getDeviceOEM() const { return getDeviceOEMJNI(); }
std::string DeviceHelper::getDeviceOsVer() const { return getDeviceOSVersionJNI(); }
std::string DeviceHelper::getDeviceSizeType() const { return getDeviceSizeTypeJNI(); }
std::string DeviceHelper::getInstalledApplications() const { return getInstalledApplicationsJNI(); }
std::string DeviceHelper::getOperator() const { return getOperatorJNI(); }
std::string DeviceHelper::getNetworkType() const { return getNetworkTypeJNI(); }
std::string DeviceHelper::getCurrencyCode() const { return getCurrencyCodeJNI(); }
std::string DeviceHelper::getCurrencySymbol() const { return getCurrencySymbolJNI(); }
void DeviceHelper::getLocation() const { getLocationJNI(); }

DeviceHelper::TextMap DeviceHelper::getKeyValueFromUrl(const std::string& url) const {
  return getKeyValueFromUrlJNI(url);
}

std::string DeviceHelper::getNumberInFormat(std::int64_t number) const {
  return getNumberInFormatJNI(std::to_string(number));
}

std::string DeviceHelper::getNumberInShortFormat(std::int64_t number) const {
  return getNumberInShortJNI(std::to_string(number));
}

std::string DeviceHelper::getLocaleLanguage() const {
  return languageName(static_cast<int>(engine::currentLanguage()));
}

std::string languageName(int engineLanguage) {
  // The value is checked before it indexes the table: 18 gives BULGARIAN, while -1 and 19 both
  // fall back to index 0, ENGLISH.
  const bool known = engineLanguage >= 0 && engineLanguage < static_cast<int>(std::size(kLanguageNames));
  return kLanguageNames[known ? engineLanguage : 0];
}

std::string DeviceHelper::getUniqueIdentifier(bool flag, TextCallback callback) {
  // Queued before Java is asked, so the callback is already waiting whichever way the identifier
  // arrives.
  m_waitingForIdentifier.add(std::move(callback));
  if (knownIdentifier().empty()) adoptIdentifier(getDeviceIdJNI(flag));
  // An identifier known by now goes through the same path as a late one from Java, so the
  // callbacks are answered from a posted task. With none yet, they stay queued and the caller gets
  // an empty string.
  if (!m_identifier.empty()) onDeviceIdRcvd(true, m_identifier);
  return m_identifier;
}

void DeviceHelper::onDeviceIdRcvd(bool success, const std::string& id) {
  // The posted task owns a copy of the text and alone touches the identifier and the waiting list,
  // so neither needs a lock. With "A" in force, a late "B" is not adopted and the waiting
  // callbacks get "A". A failure passes Java's own text on.
  engine::postToGameThread([=, this] {
    if (success && !id.empty() && knownIdentifier().empty()) adoptIdentifier(id);
    // Whoever waits must log in with the identifier in force, not with another one that came late.
    const std::string inForce = success ? knownIdentifier() : std::string();
    m_waitingForIdentifier.answer(success, inForce.empty() ? id : inForce);
  });
}

std::string DeviceHelper::knownIdentifier() {
  // The store is read only while memory holds nothing, which picks up the identifier saved by an
  // earlier run.
  if (m_identifier.empty()) m_identifier = engine::settings().getString(kIdentifierKey);
  return m_identifier;
}

// Flushed at once: the identifier is all that a guest has to log in with.
void DeviceHelper::adoptIdentifier(const std::string& id) {
  m_identifier = id;
  engine::settings().setString(kIdentifierKey, id);
  engine::settings().flush();
}

std::string DeviceHelper::getAndroidId() {
  // An empty answer is not kept as final: the next call asks Java again.
  if (m_androidId.empty()) m_androidId = getAndroidIdJNI();
  return m_androidId;
}

void DeviceHelper::SetNetworkChangeListener(NetworkListener listener) {
  const std::lock_guard lock(m_listenersMutex);
  // An empty listener is dropped here, because calling an empty std::function throws.
  if (listener) m_networkListeners.push_back(std::move(listener));
}

void DeviceHelper::OnNetworkReachabilityChange(bool reachable) {
  logDebug(kTag, "DeviceHelper Callback isReachable : %d", reachable);
  // Set before the listeners are posted, so one that reads IsNetworkAvailable sees this report or
  // a newer one.
  m_reachable = reachable;
  const std::lock_guard lock(m_listenersMutex);
  // Each task captures its own copy of the listener, so it needs neither the lock nor the vector's
  // element when it runs.
  for (const NetworkListener& listener : m_networkListeners) engine::postToGameThread([=] { listener(reachable); });
}

void DeviceHelper::updateLocation(bool success, const std::string& latitude, const std::string& longitude) {
  engine::postToGameThread([=] { LocationManager::getInstance().updateLocation(success, latitude, longitude); });
}

void DeviceHelper::saveAndGetImagePathInExternalStorage(const std::string& path, TextCallback callback) {
  m_waitingForPicture.add(std::move(callback));
  saveAndGetImagePathInExternalStorageJNI(path);
}

void DeviceHelper::onExternalPathReceived(bool success, const std::string& path) {
  engine::postToGameThread([=, this] { m_waitingForPicture.answer(success, path); });
}

// No handler is ever set for these, so each is dropped.
void DeviceHelper::onMessageFromIntentRecieved(const TextMap&) {}

}  // namespace zelvo
