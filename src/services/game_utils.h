#pragma once

#include <cstdint>
#include <string>

// Fixed answers in place of services that this platform does not need. None touches the device.
class GameUtils {
 public:
  static GameUtils& getInstance() {
    static GameUtils instance;
    return instance;
  }

  std::string getUniqueIdentifier() const { return "00000000-0000-0000-0000-000000000000"; }
  std::string getAppVersion() const { return "1.0"; }
  std::string getChipsInShortFormat(std::int64_t) const { return "1.0"; }
  std::string getChipsInFormat(std::int64_t) const { return "1.0"; }
  std::string getCurrencyCode() const { return {}; }
  bool saveAsPNG(const std::string&) const { return false; }
  bool saveAsJPG(const std::string&) const { return false; }
  // Leaves the file where it is: callers pass names that come from the server.
  void removeFileAt(const std::string&) const {}
  void playVibration() const {}
  float GetSystemVersion() const { return 0; }

 private:
  GameUtils() = default;
};
