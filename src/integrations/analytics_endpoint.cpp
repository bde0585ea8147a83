// The hub's third tracker: the maker's own analytics service.

#include "engine/http.h"
#include "integrations/analytics_constants.h"
#include "integrations/analytics_handler.h"
#include "integrations/json.h"
#include "integrations/query_text.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "services/log.h"

namespace zelvo {
namespace {

using Params = AnalyticsHandler::Params;

std::string payloadOf(const std::string& event, const Params& params) {
  std::vector<std::pair<std::string, std::string>> members{{"eventId", event}};
  members.insert(members.end(), params.begin(), params.end());
  return json::writeObject(members);
}

Params withoutSecret(Params params, const std::string& secret) {
  constexpr std::string_view kRemoved = " ## TEXT REMOVED ##";
  if (secret.empty()) return params;
  for (auto& [name, value] : params) {
    for (auto at = value.find(secret); at != value.npos; at = value.find(secret, at + kRemoved.size())) {
      value.replace(at, secret.size(), kRemoved);
    }
  }
  return params;
}

}  // namespace

void AnalyticsHandler::sendEvent(const std::string& name, const Params& params) const {
  engine::httpSend(buildRequest(name, params));
}

std::string AnalyticsHandler::buildRequest(const std::string& name, const Params& params) const {
  // The device id is a guest's password.
  const Params loggable = withoutSecret(params, DeviceHelper::getInstance().getNormalizedDeviceId());
  logDebug("Json String is ", "%s", payloadOf(name, loggable).c_str());
  return configuration().analyticsBase + analytics::kEndpointPath + '?' +
         addParam("payload", payloadOf(name, params), true);
}

std::string AnalyticsHandler::addParam(std::string_view name, std::string_view value, bool first) {
  return (first ? "" : "&") + std::string(name) + '=' + formEncode(value);
}

}  // namespace zelvo
