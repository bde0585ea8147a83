#pragma once

#include <string>
#include <string_view>

// Lays one direction of an XML stream out for reading, a tag or a text to a line, and leaves secrets out.
class TrafficFormatter {
 public:
  // The lines that these bytes complete. An unfinished tag or text waits for the next call.
  std::string format(std::string_view bytes);

 private:
  std::string m_pending;
  bool m_inSecret = false;
};

// Writes all XMPP traffic to the debug log and the profiler's message log. XMPP thread only.
class DebugLog {
 public:
  static DebugLog& getInstance();

  void Input(std::string_view bytes);
  void Output(std::string_view bytes);

 private:
  static void DebugPrint(std::string_view banner, TrafficFormatter& formatter, std::string_view bytes);
  static void logAndProfile(const std::string& dump);

  TrafficFormatter m_received;
  TrafficFormatter m_sent;
};
