#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "services/instance_slot.h"
#include "services/waiting_callbacks.h"

namespace zelvo {

// The bridge to the app's Java device helper. A question that Java cannot answer gives an empty result. Game thread
// only, but for the reachability flag and the operations that Java calls back.
class DeviceHelper {
 public:
  using TextMap = std::map<std::string, std::string>;
  using TextCallback = std::function<void(bool success, const std::string& text)>;
  using NetworkListener = std::function<void(bool reachable)>;

  static DeviceHelper& getInstance();

  std::string getAppName() const;
  std::string getAppVersion() const;
  std::string getAppSource() const { return "PlayStore"; }
  std::string getInstallerStoreName() const;
  std::string getAllowedPermissions() const;
  bool isAppOnForeground() const;

  std::string getDeviceModel() const;
  std::string getDeviceOEM() const;
  std::string getDeviceOsVer() const;
  std::string getDeviceSizeType() const;
  std::string getInstalledApplications() const;
  std::string getOperator() const;
  std::string getNetworkType() const;
  std::string getCurrencyCode() const;
  std::string getCurrencySymbol() const;
  // The engine's current language, as an English name in capitals.
  std::string getLocaleLanguage() const;

  // The identifier of this installation, which never changes once known; empty until then. The callback is answered
  // later, as soon as there is one. `flag` is for the Java side.
  std::string getUniqueIdentifier(bool flag = false, TextCallback callback = {});
  std::string getNormalizedDeviceId() { return getUniqueIdentifier(); }
  std::string getAndroidId();
  std::string getDeviceIdType() const { return "androidId"; }
  std::string getAdvertisingId() const { return {}; }

  bool IsNetworkAvailable() const { return m_reachable; }
  // The listener hears of every later report, changed or not, on the game thread. It cannot be removed.
  void SetNetworkChangeListener(NetworkListener listener);

  // Asks for a fix, which goes to the LocationManager.
  void getLocation() const;
  void saveAndGetImagePathInExternalStorage(const std::string& path, TextCallback callback);
  // Nothing is backed up to a cloud on this platform.
  void preventFileFromiCloudStorage() const {}

  // The session's user name and password. Both throw JabberException while there is no session controller.
  std::string getUserID() const;
  std::string getToken() const;

  TextMap getKeyValueFromUrl(const std::string& url) const;
  std::string getNumberInFormat(std::int64_t number) const;
  std::string getNumberInShortFormat(std::int64_t number) const;

  // Java's callbacks. They may come on any thread and do their work on the game thread.
  void OnNetworkReachabilityChange(bool reachable);
  void onDeviceIdRcvd(bool success, const std::string& id);
  void updateLocation(bool success, const std::string& latitude, const std::string& longitude);
  void onExternalPathReceived(bool success, const std::string& path);
  void onMessageFromIntentRecieved(const TextMap& message);
  void onAttributionReceived(const std::string& attribution);

 private:
  friend class InstanceSlot<DeviceHelper>;
  DeviceHelper();

  std::string knownIdentifier();
  void adoptIdentifier(const std::string& id);

  std::string m_identifier;
  std::string m_androidId;
  std::atomic<bool> m_reachable;
  std::mutex m_listenersMutex;
  std::vector<NetworkListener> m_networkListeners;
  WaitingCallbacks<bool, const std::string&> m_waitingForIdentifier;
  WaitingCallbacks<bool, const std::string&> m_waitingForPicture;
};

// The name in capitals of one of the engine's language values; ENGLISH for a value that it does not have.
std::string languageName(int engineLanguage);

}  // namespace zelvo
