// The services' calls up into the session and the analytics hub.

#include "engine/game_thread.h"
#include "integrations/analytics_handler.h"
#include "services/device_helper.h"
#include "services/push_notification_helper.h"
#include "session/jabber.h"

namespace zelvo {

std::string DeviceHelper::getUserID() const { return CJabber::getInstance().GetMyJid().node(); }

// The token is the session's password, so it does not belong in a log line.
std::string DeviceHelper::getToken() const { return CJabber::getInstance().GetSettings().password; }

void DeviceHelper::onAttributionReceived(const std::string& attribution) {
  // The session is looked for inside the task and not before posting, because it may come or go
  // until the task runs on the game thread.
  engine::postToGameThread([attribution] {
    if (CJabber::exists())
      AnalyticsHandler::getInstance().notifyServer(InstallTracker::RequestType::Login, attribution);
  });
}

void PushNotificationHelper::handToSession(const std::string& token) {
  if (CJabber::exists()) CJabber::getInstance().SetPushToken(token);
}

}  // namespace zelvo
