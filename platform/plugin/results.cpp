#include "plugin/results.h"

#include "base/text.h"
#include "engine/game_thread.h"
#include "engine/system_log.h"
#include "plugin/protocols.h"

namespace plugin {
namespace {

constexpr const char* kNearbyTag = "ProtocolNearby";
constexpr const char* kPluginName = "Get plugin name : ";
constexpr const char* kPluginNameWide = "Get plugin name :  ";
constexpr const char* kNearbyMessage = "Message recieved via Nearby, Plugin =  ";

// What a result writes to the log as it looks for its plug-in.
struct Trace {
  const char* tag = nullptr;  // Null for a result that logs nothing.
  const char* entry = nullptr;
  const char* beforeName = kPluginName;
  bool withClassName = false;

  void write(const std::string& className, const Plugin* plugin) const {
    if (!tag) return;
    const auto log = [&](const std::string& text) {
      engine::systemLog(engine::LogPriority::kDebug, tag, entry + ("(), " + text));
    };
    log(base::format("Get plugin ptr : %p", static_cast<const void*>(plugin)) +
        (withClassName ? ", strClassName: " + className : ""));
    if (plugin) log(beforeName + plugin->name());
  }
};

constexpr Trace kConnectTrace{kNearbyTag, "nativeOnNearbyConnectSuccess", kPluginNameWide, true};

// In the order of NearbyEvent.
constexpr struct {
  Trace trace;
  void (NearbyListener::*operation)();
} kNearbyEvents[] = {
    {kConnectTrace, &NearbyListener::onNearbyConnectSuccess},
    {kConnectTrace, &NearbyListener::onNearbyConnectDenied},
    {{kNearbyTag, "nativeOnPublishSuccess", kPluginNameWide}, &NearbyListener::onPublishSuccess},
    {{kNearbyTag, "nativeOnSubcribeSuccess"}, &NearbyListener::onSubscribeSuccess},
    {{kNearbyTag, "nativeOnStopPublishSuccess"}, &NearbyListener::onStopPublishSuccess},
    {{kNearbyTag, "nativeOnStopSubscribeSuccess"}, &NearbyListener::onStopSubscribeSuccess},
    {{kNearbyTag, "nativeOnStopConnectionSuccess"}, &NearbyListener::onStopConnectionSuccess},
};

// In the order of NearbyMessage.
constexpr struct {
  Trace trace;
  void (NearbyListener::*operation)(const std::string&, const std::string&, const std::string&);
} kNearbyMessages[] = {
    {{kNearbyTag, "nativeOnSubscribeResult", kNearbyMessage}, &NearbyListener::onSubscribeResult},
    {{kNearbyTag, "nativeOnPublisherLost", kNearbyMessage}, &NearbyListener::onPublisherLost},
};

template <class Listener, class... Parameters, class... Arguments>
void deliver(const std::string& className, Trace trace, void (Listener::*operation)(Parameters...),
             const Arguments&... arguments) {
  engine::postToGameThread([=] {
    const std::shared_ptr<Plugin> plugin = findByClassName(className);
    trace.write(className, plugin.get());
    const auto* protocol = dynamic_cast<const Listened<Listener>*>(plugin.get());
    if (protocol && protocol->listener) (protocol->listener->*operation)(arguments...);
  });
}

}  // namespace

void reportActionResult(const std::string& className, int code, const std::string& message) {
  deliver(className, {}, &UserActionListener::onActionResult, code, message);
}

void reportPayResult(const std::string& className, int code, const std::string& message, const std::string& receipt,
                     const std::string& signature) {
  deliver(className, {}, &PayResultListener::onPayResult, code, message, receipt, signature);
}

void reportProducts(const std::string& className, int result, const std::vector<TextMap>& products) {
  deliver(className, {}, &PayResultListener::onRequestProductsResult, result, products);
}

void reportShareResult(const std::string& className, int code, const std::string& message) {
  deliver(className, {}, &ShareResultListener::onShareResult, code, message);
}

void reportAdsResult(const std::string& className, int code, const std::string& message) {
  deliver(className, {}, &AdsListener::onAdsResult, code, message);
}

void reportZelvoAdsResult(const std::string& className, int adType, int code, const std::string& unitId,
                          const std::string& message) {
  deliver(className, {ProtocolAds::kLogTag, "nativeOnZelvoAdsResult"}, &AdsListener::onZelvoAdsResult, adType, code,
          unitId, message);
}

void reportNearbyEvent(const std::string& className, NearbyEvent event) {
  const auto& [trace, operation] = kNearbyEvents[static_cast<int>(event)];
  deliver(className, trace, operation);
}

void reportNearbyMessage(const std::string& className, NearbyMessage kind, const std::array<std::string, 3>& texts) {
  const auto& [trace, operation] = kNearbyMessages[static_cast<int>(kind)];
  deliver(className, trace, operation, texts[0], texts[1], texts[2]);
}

}  // namespace plugin
