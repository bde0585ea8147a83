#pragma once

#include <mutex>
#include <string>

#include "engine/system_log.h"

namespace support {

// Collects the system log, as "tag: text" lines, for as long as it lives. A text that ends its own line gets no
// second line break.
class LogCapture {
 public:
  LogCapture() {
    engine::setLogSink([this](engine::LogPriority, std::string_view tag, std::string_view text) {
      const std::lock_guard lock(m_mutex);
      m_text.append(tag).append(": ").append(text);
      if (!text.ends_with('\n')) m_text.append("\n");
    });
  }
  ~LogCapture() { engine::setLogSink({}); }

  std::string text() const {
    const std::lock_guard lock(m_mutex);
    return m_text;
  }

 private:
  mutable std::mutex m_mutex;
  std::string m_text;
};

}  // namespace support
