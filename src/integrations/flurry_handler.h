#pragma once

#include <string>

#include "plugin/handle.h"
#include "plugin/protocols.h"

// The analytics hub's bridge to Flurry. Game thread only.
class FlurryHandler {
 public:
  static constexpr const char* PLUGIN_NAME = "AnalyticsFlurry";

  static FlurryHandler& getInstance();
  static void destruct();

  void startSession(const std::string& key);
  void stopSession();

  void logEvent(const std::string& name, const plugin::TextMap& params) const;
  void logError(const std::string& name, const std::string& message) const;
  // Flurry counts page views without their names.
  void logPageView(const std::string& name) const;
  void setCaptureUncaughtException(bool capture) const;

 private:
  // Logs the attempt when there is no session.
  bool hasSession(const char* attempt) const;

  plugin::Handle<plugin::ProtocolAnalytics> m_plugin{PLUGIN_NAME};
};
