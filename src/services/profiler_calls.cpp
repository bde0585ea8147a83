// The logger's call up into the developer tools.

#include "engine/game_thread.h"
#include "integrations/tools/profiler_overlay.h"
#include "services/log.h"

void zelvo::showOnProfilerOverlay(const std::string& line) {
  engine::postToGameThread([line] { ProfilerOverlay::getInstance().printLog(line); });
}
