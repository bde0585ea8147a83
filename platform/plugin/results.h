#pragma once

#include <array>
#include <string>
#include <vector>

#include "plugin/plugin.h"

// How a plug-in, named by its Java class, reports back. Any thread may call; the plug-in's listener hears of it later,
// on the game thread. A result for a plug-in that is not loaded, is of another kind or has no listener is dropped.
namespace plugin {

void reportActionResult(const std::string& className, int code, const std::string& message);
void reportPayResult(const std::string& className, int code, const std::string& message, const std::string& receipt,
                     const std::string& signature);
void reportProducts(const std::string& className, int result, const std::vector<TextMap>& products);
void reportShareResult(const std::string& className, int code, const std::string& message);
void reportAdsResult(const std::string& className, int code, const std::string& message);
void reportZelvoAdsResult(const std::string& className, int adType, int code, const std::string& unitId,
                          const std::string& message);

enum class NearbyEvent {
  ConnectSuccess,
  ConnectDenied,
  PublishSuccess,
  SubscribeSuccess,
  StopPublishSuccess,
  StopSubscribeSuccess,
  StopConnectionSuccess,
};
enum class NearbyMessage { SubscribeResult, PublisherLost };

void reportNearbyEvent(const std::string& className, NearbyEvent event);
void reportNearbyMessage(const std::string& className, NearbyMessage kind, const std::array<std::string, 3>& texts);

}  // namespace plugin
