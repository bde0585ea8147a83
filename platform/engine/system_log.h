#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogPriority { kVerbose, kDebug, kInfo, kWarning, kError };

// One line in the device's log, which is standard error here. Callable from any thread.
void systemLog(LogPriority priority, std::string_view tag, std::string_view text);

// Sends the lines elsewhere, one at a time; an empty sink restores standard error.
using LogSink = std::function<void(LogPriority priority, std::string_view tag, std::string_view text)>;
void setLogSink(LogSink sink);

}  // namespace engine
