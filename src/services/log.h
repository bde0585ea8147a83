#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <mutex>
#include <string>

namespace zelvo {

// The process-wide logger; any thread may use it. Formats are printf's, so pass outside text as a "%s" argument.
class Log {
 public:
  enum LOGLEVEL : std::uint32_t {
    LOG_ERROR = 1,  // Always reaches the log file.
    LOG_WARNING = 2,
    LOG_DEBUG = 4,
    LOG_INFO = 8,
    LOG_PROFILER = 16,  // Also shown on the profiler overlay.
    LOG_PACKET = 32,    // Never reaches the log file.
  };

  static Log& getInstance();
  // Puts the logger back to its defaults. The object stays, since another thread may be using it.
  static void Destruct();

  // The format "\t" is the short form for a message without a tag: `tag` is then the format.
  [[gnu::format(printf, 4, 5)]] void writeLog(LOGLEVEL level, const char* tag, const char* format, ...);
  void writeLog(LOGLEVEL level, const char* tag, std::string format, ...);
  void WriteLog(LOGLEVEL level, const char* tag, const char* format, std::va_list arguments);

  void writeToFile(const std::string& line) const;
  // An empty name selects the dated file. The name stays in force for error lines while file logging is off.
  void setFileWrite(bool on, const std::string& fileName);
  std::string getLogFileName() const;
  static std::string getTimeStamp();

  std::uint32_t getLogMask() const { return m_mask; }
  void setLogMask(std::uint32_t mask) { m_mask = mask; }

 private:
  static constexpr std::uint32_t kAllLevels = 63;

  Log() = default;

  std::atomic<std::uint32_t> m_mask = kAllLevels;
  std::atomic<bool> m_fileWrite = false;
  mutable std::mutex m_fileNameMutex;
  std::string m_fileName;
};

// Short for Log::getInstance().writeLog(level, ...).
[[gnu::format(printf, 2, 3)]] void logError(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logWarning(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logInfo(const char* tag, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logDebug(const char* tag, const char* format, ...);

// Hands a LOG_PROFILER line to the profiler overlay.
void showOnProfilerOverlay(const std::string& line);

}  // namespace zelvo

extern "C" void setFileWriteJNI(bool on);
