#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "services/instance_slot.h"

namespace zelvo {

// The core of the developer profiler: the message log, and the readings of the app's Java profiling service.
class ZProfiler {
 public:
  static constexpr const char* kMessageLogName = "MsgLog.txt";

  using SizesCallback = std::function<void(const std::string&, const std::string&)>;
  using BreachedCallback = std::function<void(double percent)>;

  // These run on the game thread.
  struct ReadingCallbacks {
    std::function<void(float percent)> cpu{};
    SizesCallback memory{};
    SizesCallback sent{};
    SizesCallback received{};
  };

  static ZProfiler& getInstance();

  // Appends the text and a line feed to the message log. Any thread.
  void appendMsgs(const std::string& text);
  void createMsgsReport();

  void setReadingCallbacks(ReadingCallbacks callbacks);
  // Runs once in a process, on the thread of the reading that passes the threshold.
  void setMemBreachedCB(BreachedCallback callback);
  void startProfiler();
  // Also drops the reading callbacks.
  void stopProfiler();
  bool isProfiling() const { return m_profiling; }
  void setInitNw() const;

  // The service's readings, as decimal texts, on any thread. One that makes no sense is dropped.
  void onCpuUsage(const std::string& percent);
  void onMemoryUsage(const std::string& used, const std::string& total);
  void onDataSent(const std::string& first, const std::string& second);
  void onDataReceived(const std::string& first, const std::string& second);

  void performMemOper(std::uint32_t used, std::uint32_t total);
  bool isOverThreshold() const { return m_overThreshold; }
  // A byte count as a short text, such as "1.5 KB".
  static std::string normalizeMem(std::uint32_t bytes);

  void takeScreenshot(const std::string& imagePath, const std::string& recipient) const;
  std::string compressImage(const std::string& imagePath) const;

 private:
  friend class InstanceSlot<ZProfiler>;
  ZProfiler() = default;

  template <class Callback>
  Callback copyOf(const Callback& callback) const;

  std::mutex m_logMutex;
  mutable std::mutex m_callbacksMutex;
  ReadingCallbacks m_readings;
  BreachedCallback m_onMemoryBreached;
  std::atomic<bool> m_profiling = false;
  std::atomic<bool> m_overThreshold = false;
  std::atomic<bool> m_alarmRaised = false;
};

}  // namespace zelvo
