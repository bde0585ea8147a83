// The profiling service: once a second it reports what this process really uses.

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <memory>

#include "base/message_loop.h"
#include "base/text.h"
#include "host/stand_ins/java_classes.h"
#include "integrations/z_profiler.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto kPeriod = 1s;
// The memory of a small phone, so that the memory eater reaches its alarm long before a desktop suffers.
constexpr std::int64_t kTotalMemory = 768 << 20;

std::int64_t residentBytes() {
  std::int64_t mappedPages = 0;
  std::int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

class Service {
 public:
  Service() { scheduleReport(); }

 private:
  void scheduleReport() {
    m_loop.postDelayed(kPeriod, [this] { report(); });
  }

  void report() {
    const std::clock_t now = std::clock();
    const double busySeconds = static_cast<double>(now - m_lastReading) / CLOCKS_PER_SEC;
    m_lastReading = now;

    zelvo::ZProfiler& profiler = zelvo::ZProfiler::getInstance();
    profiler.onCpuUsage(base::format("%.1f", 100 * busySeconds / kPeriod.count()));
    profiler.onMemoryUsage(std::to_string(residentBytes()), std::to_string(kTotalMemory));
    // The system keeps no traffic counts for one process.
    profiler.onDataSent("0", "0");
    profiler.onDataReceived("0", "0");
    scheduleReport();
  }

  std::clock_t m_lastReading = std::clock();
  base::MessageLoop m_loop{{.name = "profiler"}};
};

}  // namespace

void addProfiler(JavaTable& table) {
  const auto service = std::make_shared<std::optional<Service>>();
  table.procedure("ProfilerHelper.startProfiler", [service](const JavaRequest& request) {
    if (!request.failure) service->emplace();
  });
  table.procedure("ProfilerHelper.stopProfiler", [service](const JavaRequest&) { service->reset(); });
  table.procedure("ProfilerHelper.setInitNw");
  table.accept("Profiler", {"takeScreenshot", "setFilePath", "compressImg"});
}

}  // namespace host
