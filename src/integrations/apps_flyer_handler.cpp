#include "integrations/apps_flyer_handler.h"

#include "services/instance_slot.h"
#include "services/log.h"

namespace {

constexpr const char* kTag = "AppsFlyerHandler";

}  // namespace

AppsFlyerHandler& AppsFlyerHandler::getInstance() { return zelvo::InstanceSlot<AppsFlyerHandler>::get(); }

void AppsFlyerHandler::destruct() { zelvo::InstanceSlot<AppsFlyerHandler>::destroy(); }

void AppsFlyerHandler::setAppsFlyerKey(const std::string& key) {
  zelvo::logDebug(kTag, "Setting appsFlyerKey");
  if (m_plugin) return;
  if (!m_plugin.load()) return zelvo::logDebug(kTag, "Problem in loading Plugin");
  m_plugin->setDebugMode(true);
  m_plugin->call("setAppsFlyerKey", key);
}

void AppsFlyerHandler::setUserId(const std::string&, const std::string& userId) const {
  zelvo::logDebug(kTag, "Setting userId");
  if (!m_plugin.call("setUserId", userId)) zelvo::logDebug(kTag, "set developer Key first");
}
