#include "engine/system_log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

struct Output {
  std::mutex mutex;
  LogSink sink;
};

// Never destroyed: other threads may still log while the process exits.
Output& output() {
  static auto& output = *new Output;
  return output;
}

}  // namespace

void systemLog(LogPriority priority, std::string_view tag, std::string_view text) {
  const std::lock_guard lock(output().mutex);
  if (output().sink) return output().sink(priority, tag, text);
  std::string line{"VDIWE"[static_cast<int>(priority)], '/'};
  line.append(tag).append(": ").append(text).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void setLogSink(LogSink sink) {
  const std::lock_guard lock(output().mutex);
  output().sink = std::move(sink);
}

}  // namespace engine
