// The traffic log's call up into the profiler's message file.

#include "integrations/z_profiler.h"
#include "services/log.h"
#include "session/debug_log.h"

void DebugLog::logAndProfile(const std::string& dump) {
  zelvo::Log::getInstance().writeLog(zelvo::Log::LOG_PACKET, "Packet", "%s", dump.c_str());
  zelvo::ZProfiler::getInstance().appendMsgs("\n\n" + dump);
}
