// The controller's calls up into the analytics hub, and to the device bridge.

#include "session/analytics_calls.h"

#include "integrations/analytics_handler.h"
#include "services/device_helper.h"

using zelvo::AnalyticsHandler;
using RequestType = zelvo::InstallTracker::RequestType;

void AnalyticsCalls::StartServices(NetworkListener onNetworkChanged) {
  AnalyticsHandler::getInstance().initialize();
  // The listener is a plain function pointer, so it ties no object's lifetime to the device
  // helper.
  zelvo::DeviceHelper::getInstance().SetNetworkChangeListener(onNetworkChanged);
}

void AnalyticsCalls::StopServices() { AnalyticsHandler::getInstance().stop(); }

void AnalyticsCalls::InstallNotify() {
  // The task captures nothing, so it does not depend on this object when it runs.
  m_signals.Post([] { AnalyticsHandler::getInstance().notifyServer(RequestType::Install); });
}

void AnalyticsCalls::LoginNotify() {
  m_signals.Post([] { AnalyticsHandler::getInstance().notifyServer(RequestType::Login); });
}

// Runs at once, unlike the posted notifications, so a start time recorded right after LoginNotify
// is set before that task runs.
void AnalyticsCalls::RecordSessionStart() { AnalyticsHandler::getInstance().setSessionStartTime(); }

void AnalyticsCalls::RecordPushToken(const std::string& token) {
  AnalyticsHandler::getInstance().onPushTokenReceived(token);
}
