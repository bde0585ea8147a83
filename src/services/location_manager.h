#pragma once

#include <functional>
#include <string>

#include "services/instance_slot.h"
#include "services/waiting_callbacks.h"

struct LocationStruct {
  static constexpr const char* kUnknown = "0.0";

  std::string latitude = kUnknown;
  std::string longitude = kUnknown;
};

namespace zelvo {

// Keeps the device's last fix and asks for one while there is none. Game thread only.
class LocationManager {
 public:
  using Callback = std::function<void(bool success, const std::string& latitude, const std::string& longitude)>;

  static LocationManager& getInstance();

  // Answers inside the call when a fix is known, otherwise when the device reports.
  void getLocation(Callback callback);
  // The same, and returns the fix as it is known right now.
  LocationStruct getLocationSync(Callback callback);
  bool needToUpdateLocation() const;
  void updateLocation(bool success, const std::string& latitude, const std::string& longitude);

 private:
  friend class InstanceSlot<LocationManager>;
  LocationManager() = default;

  LocationStruct m_lastFix;
  WaitingCallbacks<bool, const std::string&, const std::string&> m_waiting;
};

}  // namespace zelvo
