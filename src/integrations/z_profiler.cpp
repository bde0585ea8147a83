#include "integrations/z_profiler.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/files.h"
#include "engine/game_thread.h"
#include "java/call.h"
#include "services/instance_slot.h"
#include "services/java_classes.h"
#include "services/log.h"

namespace zelvo {
namespace {

using java_class::kProfiler;
using java_class::kProfilerHelper;

constexpr double kMemoryThresholdPercent = 90.0;
// A long session's traffic would fill the device; past this the log keeps its newest half.
constexpr std::uintmax_t kMessageLogLimit = 4 << 20;

std::string messageLogPath() { return engine::files::writablePath() + ZProfiler::kMessageLogName; }

// Keeps the newest half of a log that passed its limit, from its first whole line on.
void trimMessageLog(const std::string& path) {
  std::error_code error;
  if (const auto size = std::filesystem::file_size(path, error); error || size <= kMessageLogLimit) return;
  const std::optional<std::string> text = base::readFile(path);
  if (!text || text->size() <= kMessageLogLimit / 2) return;
  std::string_view kept = std::string_view(*text).substr(text->size() - kMessageLogLimit / 2);
  if (const std::size_t end = kept.find('\n'); end != kept.npos) kept.remove_prefix(end + 1);
  base::writeFileAtomically(path, kept);
}

void announceWritableFolder() { java::callStatic(kProfiler, "setFilePath", engine::files::writablePath()); }

std::optional<std::uint32_t> byteCount(const std::string& text) {
  const auto count = base::parseInteger(text);
  return count && std::in_range<std::uint32_t>(*count) ? std::optional<std::uint32_t>(*count) : std::nullopt;
}

void postSizes(const ZProfiler::SizesCallback& callback, std::optional<std::uint32_t> first,
               std::optional<std::uint32_t> second) {
  if (!callback || !first || !second) return;
  engine::postToGameThread([=] { callback(ZProfiler::normalizeMem(*first), ZProfiler::normalizeMem(*second)); });
}

}  // namespace

ZProfiler& ZProfiler::getInstance() { return InstanceSlot<ZProfiler>::get(); }

template <class Callback>
Callback ZProfiler::copyOf(const Callback& callback) const {
  const std::lock_guard lock(m_callbacksMutex);
  return callback;
}

void ZProfiler::appendMsgs(const std::string& text) {
  const std::lock_guard lock(m_logMutex);
  if (!base::appendToFile(messageLogPath(), text + '\n'))
    return logError("ZProfiler::appendMsgs", "Cant Open file to store logs.");
  trimMessageLog(messageLogPath());
}

void ZProfiler::createMsgsReport() {
  announceWritableFolder();
  const std::lock_guard lock(m_logMutex);
  base::appendToFile(messageLogPath(), "");
}

void ZProfiler::setReadingCallbacks(ReadingCallbacks callbacks) {
  const std::lock_guard lock(m_callbacksMutex);
  m_readings = std::move(callbacks);
}

void ZProfiler::setMemBreachedCB(BreachedCallback callback) {
  const std::lock_guard lock(m_callbacksMutex);
  m_onMemoryBreached = std::move(callback);
}

void ZProfiler::startProfiler() {
  m_profiling = true;
  logDebug("ZProfiler::startProfiler", "calling profiler jni");
  java::callStatic(kProfilerHelper, "startProfiler");
}

void ZProfiler::stopProfiler() {
  m_profiling = false;
  setReadingCallbacks({});
  java::callStatic(kProfilerHelper, "stopProfiler");
}

void ZProfiler::setInitNw() const { java::callStatic(kProfilerHelper, "setInitNw"); }

void ZProfiler::onCpuUsage(const std::string& percent) {
  const auto value = base::parseDouble(percent);
  const auto callback = copyOf(m_readings.cpu);
  if (callback && value && std::isfinite(*value))
    engine::postToGameThread([=] { callback(static_cast<float>(*value)); });
}

void ZProfiler::onMemoryUsage(const std::string& used, const std::string& total) {
  const auto usedBytes = byteCount(used);
  const auto totalBytes = byteCount(total);
  if (usedBytes && totalBytes) performMemOper(*usedBytes, *totalBytes);
}

void ZProfiler::onDataSent(const std::string& first, const std::string& second) {
  postSizes(copyOf(m_readings.sent), byteCount(first), byteCount(second));
}

void ZProfiler::onDataReceived(const std::string& first, const std::string& second) {
  postSizes(copyOf(m_readings.received), byteCount(first), byteCount(second));
}

void ZProfiler::performMemOper(std::uint32_t used, std::uint32_t total) {
  if (total == 0) return;
  const double percent = 100.0 * used / total;
  const bool over = m_overThreshold = percent > kMemoryThresholdPercent;
  const BreachedCallback onBreached = copyOf(m_onMemoryBreached);
  if (over && onBreached && !m_alarmRaised.exchange(true)) {
    logError("ZProfiler::performMemOper", "Memory limit breached. Raise alarm!");
    onBreached(percent);
  }
  postSizes(copyOf(m_readings.memory), used, total);
}

std::string ZProfiler::normalizeMem(std::uint32_t bytes) {
  constexpr const char* kUnits[] = {"B", "KB", "MB", "GB"};
  constexpr double kStep = 1024;
  double value = bytes;
  std::size_t unit = 0;
  for (; value >= kStep; value /= kStep) ++unit;
  return base::format("%.1f %s", value, kUnits[unit]);
}

void ZProfiler::takeScreenshot(const std::string& imagePath, const std::string& recipient) const {
  logDebug("ZProfiler::takeScreenshot", "Reached here satisfactorily, calling JNI");
  const std::string compressed = compressImage(imagePath);
  announceWritableFolder();
  java::callStatic(kProfiler, "takeScreenshot", compressed, recipient);
}

std::string ZProfiler::compressImage(const std::string& imagePath) const {
  java::callStatic(kProfiler, "compressImg", imagePath);
  return imagePath;
}

}  // namespace zelvo
