#include "integrations/first_visit.h"

#include "engine/settings.h"
#include "integrations/analytics_handler.h"

namespace zelvo {

void reportFirstVisit(const std::string& key, const std::string& event) {
  if (engine::settings().getBool(key)) return;
  AnalyticsHandler::getInstance().logEvent(event);
  engine::settings().setBool(key, true);
  engine::settings().flush();
}

}  // namespace zelvo
