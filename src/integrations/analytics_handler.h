#pragma once

#include <sigc++/connection.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "integrations/general_params.h"
#include "integrations/install_tracker.h"
#include "services/ini_reader.h"
#include "services/instance_slot.h"

struct AnalyticsParameter;

namespace zelvo {

// The one place through which analytics are reported. "events.ini" says which trackers get an event and which fixed
// parameters they add; "keys.ini" holds their keys. Both are read once, so a download counts from the next start.
// Game thread only, but for onInitListeners. Never throws at its callers, with or without a session controller.
class AnalyticsHandler {
 public:
  using Params = std::map<std::string, std::string>;

  static inline const Params defaultMap;

  static AnalyticsHandler& getInstance();

  // Starts the trackers, and listens for the server's parameters at every login of the current session controller.
  void initialize();
  void stop();
  void stopFlurry();
  void stopAppsflyer();

  void logEvent(const std::string& name, const Params& params = defaultMap);
  void logError(const std::string& name, const std::string& message, const Params& params = defaultMap);
  void logPageView(const std::string& page, const Params& params = defaultMap);

  void notifyServer(InstallTracker::RequestType type, const std::string& referrer = {});
  void setUserLevel(const std::string& level) { m_general.level = level; }
  void setSessionStartTime();
  void onPushTokenReceived(const std::string& token);
  void setCaptureUncaughtException(bool capture);

  // Runs on the XMPP thread during the login handshake.
  void onInitListeners();
  void setParamsFromServer(const AnalyticsParameter& params);

  Params getKeyValMapForTracker(std::string_view section, std::string_view countName, const std::string& keyPrefix,
                                const std::string& valuePrefix) const;

  // The maker's own endpoint: one GET for each event, sent and forgotten.
  void sendEvent(const std::string& name, const Params& params) const;
  std::string buildRequest(const std::string& name, const Params& params) const;
  static std::string addParam(std::string_view name, std::string_view value, bool first);

 private:
  enum Tracker { kFlurry, kAppsFlyer, kOwnEndpoint, kTrackerCount };
  enum class Marker { Honoured, Ignored };

  friend class InstanceSlot<AnalyticsHandler>;
  AnalyticsHandler();

  void readIni();
  void initializeFlurry();
  void initializeAppsFlyer();
  void initializeZelvoAnalytics();
  void readFixedParams(Tracker tracker);
  void connectToSession();

  void route(const std::string& name, const Params& params, Marker marker,
             const std::function<void(const Params&)>& toFlurry);
  void fillGeneralParams();
  void fillSessionParams();

  sigc::connection m_listenerStart;
  GeneralParams m_general;
  IniReader m_keys{{}};
  IniReader m_events{{}};
  std::array<Params, kTrackerCount> m_fixedParams;
};

}  // namespace zelvo
