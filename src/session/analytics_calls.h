#pragma once

#include <string>

#include "session/session_signals.h"

// The controller's reports to the analytics hub, and its ear on the device's network changes. Game thread only.
class AnalyticsCalls {
 public:
  using NetworkListener = void (*)(bool reachable);

  explicit AnalyticsCalls(const SessionSignals& signals) : m_signals(signals) {}

  // The analytics hub connects to `SignalInitListeners` here, so this must run before the first login begins.
  void StartServices(NetworkListener onNetworkChanged);
  void StopServices();
  // Each tells the server a moment later.
  void InstallNotify();
  void LoginNotify();
  void RecordSessionStart();
  void RecordPushToken(const std::string& token);

 private:
  const SessionSignals& m_signals;
};
