/*
 * Offers each line to the sink and, if none takes it, writes it to standard error.
 */
#include "engine/system_log.h"

#include <cstdio>
#include <string>

#include "base/process_callback.h"

namespace engine {
namespace {

struct SinkTag {};
using Sink = base::ProcessCallback<SinkTag, void(LogPriority priority, std::string_view tag, std::string_view text)>;

}  // namespace

void systemLog(LogPriority priority, std::string_view tag, std::string_view text) {
  if (Sink::call(priority, tag, text)) return;
  // Indexed by the priority's value, so the letters must keep the enum's order: kWarning is 3,
  // giving W.
  std::string line{"VDIWE"[static_cast<int>(priority)], '/'};
  line.append(tag).append(": ").append(text);
  if (!text.ends_with('\n')) line.append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void setLogSink(LogSink sink) { Sink::set(std::move(sink)); }

}  // namespace engine
