#pragma once

#include <string>

#include "plugin/handle.h"

// The analytics hub's bridge to AppsFlyer. Until it has its key it drops what it is given. Game thread only.
class AppsFlyerHandler {
 public:
  static AppsFlyerHandler& getInstance();
  static void destruct();

  // Only the first key that finds the plug-in counts.
  void setAppsFlyerKey(const std::string& key);
  // This platform's SDK needs no app id.
  void setUserId(const std::string& appId, const std::string& userId) const;
  void setCurrencyCode(const std::string& code) const { m_plugin.call("setCurrencyCode", code); }
  void sendTracking() const { m_plugin.call("sendTracking"); }
  void trackEvent(const std::string& name, const plugin::TextMap& params) const {
    m_plugin.call("trackEvent", name, params);
  }
  // Uninstalls are not tracked on this platform.
  void registerUninstall(const std::string& /*pushToken*/) const {}

 private:
  plugin::Handle<> m_plugin{"ApsFlyer"};
};
