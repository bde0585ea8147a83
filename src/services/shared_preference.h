/*
 * Gives the engine's settings store a second part to each name, so that one name can hold several
 * values. The object has no state of its own: setters and getters build the key in the same way
 * and go straight to the store.
 */
#pragma once

#include <string>

#include "engine/settings.h"

namespace zelvo {

// Values in the settings store, each under a name joined with a suffix. Nothing here flushes the store.
class SharedPreference {
 public:
  static SharedPreference& getInstance() {
    static SharedPreference preferences;
    return preferences;
  }

  // Nothing separates the parts: "ab" with "c" and "a" with "bc" both give "abc". Pairs must
  // therefore differ once joined. A change here would leave values already stored under their old
  // keys.
  static std::string getKey(const std::string& name, const std::string& suffix) { return name + suffix; }

  void setBoolForKey(const std::string& name, bool value, const std::string& suffix) {
    engine::settings().setBool(getKey(name, suffix), value);
  }
  void setIntegerForKey(const std::string& name, int value, const std::string& suffix) {
    engine::settings().setInt(getKey(name, suffix), value);
  }
  void setStringForKey(const std::string& name, const std::string& value, const std::string& suffix) {
    engine::settings().setString(getKey(name, suffix), value);
  }

  bool getBoolForKey(const std::string& name, const std::string& suffix) const {
    // No default is passed, so the store decides what a missing key gives.
    return engine::settings().getBool(getKey(name, suffix));
  }
  int getIntegerForKey(const std::string& name, const std::string& suffix) const {
    return engine::settings().getInt(getKey(name, suffix));
  }
  std::string getStringForKey(const std::string& name, const std::string& suffix) const {
    return engine::settings().getString(getKey(name, suffix));
  }

 private:
  SharedPreference() = default;
};

}  // namespace zelvo
