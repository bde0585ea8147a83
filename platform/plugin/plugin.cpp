#include "plugin/plugin.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/system_log.h"
#include "plugin/protocols.h"

namespace plugin {
namespace {

template <class Protocol>
std::shared_ptr<Plugin> make(const std::string& name, const java::Object& object) {
  return std::make_shared<Protocol>(name, object);
}

constexpr struct {
  std::string_view name;
  std::shared_ptr<Plugin> (*make)(const std::string&, const java::Object&);
} kKinds[] = {
    {"user", make<ProtocolUser>}, {"analytics", make<ProtocolAnalytics>},
    {"iap", make<ProtocolIAP>},   {"share", make<ProtocolShare>},
    {"ads", make<ProtocolAds>},   {"nearby", make<ProtocolNearby>},
};

std::map<std::string, std::weak_ptr<Plugin>>& loadedByClassName() {
  static std::map<std::string, std::weak_ptr<Plugin>> plugins;
  return plugins;
}

std::shared_ptr<Plugin> create(const std::string& name) {
  const std::optional<java::Object> object = java::construct(kPackage + name);
  if (!object) return nullptr;
  const auto kindName = java::callMethod<std::string>(*object, "getKind");
  for (const auto& kind : kKinds) {
    if (kindName == kind.name) return kind.make(name, *object);
  }
  return make<Plugin>(name, *object);
}

}  // namespace

std::shared_ptr<Plugin> load(const std::string& name) {
  std::shared_ptr<Plugin> plugin = findByClassName(kPackage + name);
  if (!plugin) {
    plugin = create(name);
    if (plugin) loadedByClassName()[plugin->className()] = plugin;
  }
  return plugin;
}

std::shared_ptr<Plugin> findByClassName(std::string className) {
  std::ranges::replace(className, '.', '/');
  const auto found = loadedByClassName().find(className);
  return found == loadedByClassName().end() ? nullptr : found->second.lock();
}

void ProtocolAds::closeAds(const TextMap& params) const {
  engine::systemLog(engine::LogPriority::kDebug, kLogTag, "Class name : " + className());
  call("closeAds", params);
}

}  // namespace plugin
