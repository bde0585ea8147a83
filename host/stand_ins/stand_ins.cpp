#include "host/stand_ins/stand_ins.h"

#include "host/stand_ins/java_classes.h"
#include "services/device_helper.h"

namespace host {

StandIns::StandIns() {
  const std::string deviceId = loadDeviceId();
  addDevice(*m_table, deviceId);
  addNumberFormatters(*m_table);
  addProfiler(*m_table);
  addSocialNetwork(*m_table, deviceId);
  addBilling(*m_table);
  addShareSheet(*m_table);
  addTrackers(*m_table);
  addAdsAndNearby(*m_table);
  java::setBackend(m_table);
}

StandIns::~StandIns() { java::setBackend(nullptr); }

void StandIns::setNetwork(bool reachable) {
  answer("Helper.isNetworkAvailable", reachable);
  answer("Helper.getNetworkType", reachable ? "WIFI" : "NONE");
  zelvo::DeviceHelper::getInstance().OnNetworkReachabilityChange(reachable);
}

void StandIns::repair(const std::string& classOrMethod) {
  m_table->setMissing(classOrMethod, false);
  m_table->setFailure(classOrMethod, std::nullopt);
}

}  // namespace host
