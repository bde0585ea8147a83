// The controller's calls to the analytics hub and the device bridge.

#include <utility>

#include "integrations/analytics_handler.h"
#include "services/device_helper.h"
#include "session/jabber.h"

using zelvo::AnalyticsHandler;
using RequestType = zelvo::InstallTracker::RequestType;

void CJabber::StartServices() {
  if (std::exchange(m_servicesStarted, true)) return;
  AnalyticsHandler::getInstance().initialize();
  zelvo::DeviceHelper::getInstance().SetNetworkChangeListener(&CJabber::OnNetworkChanged);
}

void CJabber::StopServices() { AnalyticsHandler::getInstance().stop(); }

void CJabber::InstallNotify() {
  Post([] { AnalyticsHandler::getInstance().notifyServer(RequestType::Install); });
}

void CJabber::LoginNotify() {
  Post([] { AnalyticsHandler::getInstance().notifyServer(RequestType::Login); });
}

void CJabber::RecordSessionStart() { AnalyticsHandler::getInstance().setSessionStartTime(); }

void CJabber::RecordPushToken(Text token) { AnalyticsHandler::getInstance().onPushTokenReceived(token); }
