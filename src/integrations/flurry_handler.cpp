#include "integrations/flurry_handler.h"

#include "services/instance_slot.h"
#include "services/log.h"

namespace {

constexpr const char* kTag = "FLURRY";
constexpr std::size_t kParamLimit = 10;

}  // namespace

FlurryHandler& FlurryHandler::getInstance() { return zelvo::InstanceSlot<FlurryHandler>::get(); }

void FlurryHandler::destruct() { zelvo::InstanceSlot<FlurryHandler>::destroy(); }

void FlurryHandler::startSession(const std::string& key) {
  m_plugin.load();
  zelvo::logDebug(kTag, "Starting session");
  if (!m_plugin) return zelvo::logError(kTag, "Problem in loading plugin Analytics");
  m_plugin->setDebugMode(true);
  m_plugin->startSession(key);
}

void FlurryHandler::stopSession() {
  zelvo::logDebug(kTag, "Stopped session");
  if (m_plugin) m_plugin->stopSession();
  m_plugin.unload();
  zelvo::logDebug(kTag, "Plugin unloaded");
}

void FlurryHandler::logEvent(const std::string& name, const plugin::TextMap& params) const {
  if (params.size() > kParamLimit) zelvo::logError(kTag, "FLURRY_PARAM_LIMIT exceeded");
  if (hasSession("log event")) m_plugin->logEvent(name, params);
}

void FlurryHandler::logError(const std::string& name, const std::string& message) const {
  if (hasSession("log Error")) m_plugin->logError(name, message);
}

void FlurryHandler::logPageView(const std::string&) const {
  if (hasSession("logPageView")) m_plugin->call("logPageView");
}

void FlurryHandler::setCaptureUncaughtException(bool capture) const {
  if (hasSession("start session")) m_plugin->setCaptureUncaughtException(capture);
}

bool FlurryHandler::hasSession(const char* attempt) const {
  if (!m_plugin) zelvo::logError(kTag, "Trying to %s without a key.", attempt);
  return static_cast<bool>(m_plugin);
}
