/*
 * Logs an analytics event once per settings key: the flag is set and flushed after the event is
 * logged, so later calls return early.
 */
#include "ui/first_visit.h"

#include "engine/settings.h"
#include "integrations/analytics_handler.h"

namespace ui {

void reportFirstVisit(const std::string& key, const std::string& event) {
  if (engine::settings().getBool(key)) return;
  zelvo::AnalyticsHandler::getInstance().logEvent(event);
  engine::settings().setBool(key, true);
  engine::settings().flush();
}

}  // namespace ui
