#pragma once

#include "services/log.h"

namespace zelvo {

// What both caches say when asked to cancel a request that they do not hold.
inline void logRequestNotFound(const char* tag, int requestId) {
  logError(tag, "Cancel Request Id (%d) not found in running request cache.\n%s", requestId,
           "Either request has already been completed, or it was never recieved");
}

}  // namespace zelvo
