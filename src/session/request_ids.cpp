#include "session/request_ids.h"

#include <map>
#include <mutex>

namespace {

struct Counters {
  std::mutex mutex;
  std::map<std::string, unsigned, std::less<>> next;
};

// Never destroyed: an XMPP thread may still build a request while the process exits.
Counters& counters() {
  static auto& counters = *new Counters;
  return counters;
}

}  // namespace

unsigned nextRequestNumber(std::string_view kind) {
  const std::lock_guard lock(counters().mutex);
  auto found = counters().next.find(kind);
  if (found == counters().next.end()) found = counters().next.emplace(std::string(kind), 0).first;
  return found->second++;
}

void restartRequestNumbers() {
  const std::lock_guard lock(counters().mutex);
  counters().next.clear();
}
