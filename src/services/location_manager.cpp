#include "services/location_manager.h"

#include <utility>

#include "services/device_helper.h"
#include "services/instance_slot.h"

namespace zelvo {

LocationManager& LocationManager::getInstance() { return InstanceSlot<LocationManager>::get(); }

void LocationManager::getLocation(Callback callback) {
  m_waiting.add(std::move(callback));
  if (needToUpdateLocation()) return DeviceHelper::getInstance().getLocation();
  updateLocation(true, m_lastFix.latitude, m_lastFix.longitude);
}

LocationStruct LocationManager::getLocationSync(Callback callback) {
  getLocation(std::move(callback));
  return m_lastFix;
}

bool LocationManager::needToUpdateLocation() const {
  return m_lastFix.latitude == LocationStruct::kUnknown || m_lastFix.longitude == LocationStruct::kUnknown;
}

void LocationManager::updateLocation(bool success, const std::string& latitude, const std::string& longitude) {
  if (success) m_lastFix = {latitude, longitude};
  m_waiting.answer(success, latitude, longitude);
}

}  // namespace zelvo
