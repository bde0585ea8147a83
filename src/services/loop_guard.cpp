/*
 * Logs one error line per exception, worded by whether a text came with it.
 */
#include "services/loop_guard.h"

#include <string>

#include "services/log.h"

namespace zelvo {

void logLoopException(std::string_view what) {
  constexpr const char* kTag = "Thread::ProcessMessages";
  if (what.empty()) return logError(kTag, " Unknown Exception caught");
  // The copy adds the closing zero byte that "%s" needs and a string_view need not have.
  logError(kTag, " Known Exception caught : %s", std::string(what).c_str());
}

}  // namespace zelvo
