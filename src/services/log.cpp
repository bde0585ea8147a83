#include "services/log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "base/clock.h"
#include "base/files.h"
#include "engine/files.h"
#include "engine/system_log.h"
#include "java/call.h"
#include "services/java_classes.h"

namespace zelvo {
namespace {

constexpr const char* kDefaultTag = "\t";
constexpr std::size_t kLineLimit = 65535;

engine::LogPriority priorityOf(Log::LOGLEVEL level) {
  switch (level) {
    case Log::LOG_WARNING:
      return engine::LogPriority::kWarning;
    case Log::LOG_DEBUG:
    case Log::LOG_PACKET:
      return engine::LogPriority::kDebug;
    case Log::LOG_INFO:
    case Log::LOG_PROFILER:
      return engine::LogPriority::kInfo;
    default:
      return engine::LogPriority::kError;
  }
}

std::string formatMessage(const char* format, std::va_list arguments) {
  std::va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);

  std::string message(std::min<std::size_t>(std::max(length, 0), kLineLimit), '\0');
  std::vsnprintf(message.data(), message.size() + 1, format, arguments);
  return message;
}

}  // namespace

// Variable arguments can only be opened by the function that received them.
#define FORWARD_TO_WRITE_LOG(level, tag, text)              \
  std::va_list arguments;                                   \
  va_start(arguments, format);                              \
  Log::getInstance().WriteLog(level, tag, text, arguments); \
  va_end(arguments)

void Log::writeLog(LOGLEVEL level, const char* tag, const char* format, ...) {
  FORWARD_TO_WRITE_LOG(level, tag, format);
}
// NOLINTNEXTLINE(performance-unnecessary-value-param): va_start needs a value, not a reference
void Log::writeLog(LOGLEVEL level, const char* tag, std::string format, ...) {
  FORWARD_TO_WRITE_LOG(level, tag, format.c_str());
}
void logError(const char* tag, const char* format, ...) { FORWARD_TO_WRITE_LOG(Log::LOG_ERROR, tag, format); }
void logWarning(const char* tag, const char* format, ...) { FORWARD_TO_WRITE_LOG(Log::LOG_WARNING, tag, format); }
void logInfo(const char* tag, const char* format, ...) { FORWARD_TO_WRITE_LOG(Log::LOG_INFO, tag, format); }
void logDebug(const char* tag, const char* format, ...) { FORWARD_TO_WRITE_LOG(Log::LOG_DEBUG, tag, format); }

#undef FORWARD_TO_WRITE_LOG

Log& Log::getInstance() {
  // Never destroyed: other threads may still log while the process exits.
  static auto& logger = *new Log;
  return logger;
}

void Log::Destruct() {
  Log& logger = getInstance();
  logger.m_mask = kAllLevels;
  logger.m_fileWrite = false;
  const std::lock_guard lock(logger.m_fileNameMutex);
  logger.m_fileName.clear();
}

void Log::WriteLog(LOGLEVEL level, const char* tag, const char* format, std::va_list arguments) {
  if (!format || (level & m_mask) == 0) return;
  if (!tag) tag = "";
  if (format == std::string_view(kDefaultTag)) std::swap(tag, format);

  const std::string message = formatMessage(format, arguments);
  const auto withNewline = [&](const std::string& prefix) { return (prefix + message + '\n').substr(0, kLineLimit); };
  // Posted, since the overlay belongs to the game thread and any thread may log.
  if (level == LOG_PROFILER) showOnProfilerOverlay(withNewline(tag + std::string("\t")));
  const std::string line = withNewline("");
  engine::systemLog(priorityOf(level), tag, line);
  if (level == LOG_ERROR || (m_fileWrite && level != LOG_PACKET)) writeToFile(line);
}

void Log::writeToFile(const std::string& line) const {
  const std::string path = getLogFileName();
  if (base::appendToFile(path, line)) return;
  engine::systemLog(engine::LogPriority::kError, "File Error", "Can't Open " + path + " Log File");
}

void Log::setFileWrite(bool on, const std::string& fileName) {
  std::fputs("Reached setFileWrite in log\n", stderr);
  {
    const std::lock_guard lock(m_fileNameMutex);
    m_fileName = fileName;
  }
  m_fileWrite = on;
  setFileWriteJNI(on);
}

std::string Log::getLogFileName() const {
  const std::lock_guard lock(m_fileNameMutex);
  if (!m_fileName.empty()) return engine::files::writablePath() + m_fileName;
  const std::string now = getTimeStamp();
  return engine::files::writablePath() + now.substr(0, now.find(' ')) + ".log.txt";
}

std::string Log::getTimeStamp() {
  const std::tm now = base::Clock::localDate();
  char text[sizeof "2017-03-05 14:07:09"];
  return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &now)};
}

}  // namespace zelvo

void setFileWriteJNI(bool on) { java::callStatic(zelvo::java_class::kLog, "setFileWrite", on); }
