#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/files.h"

namespace engine {

// A key-value store in one file. Changes reach the file at flush(), which the engine also does when the app goes to
// the background and when it ends.
class Settings {
 public:
  // Forgets the present values and reads the file. A damaged file is set aside.
  void open(std::filesystem::path file, base::FileAccess access);

  bool has(std::string_view key) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  int getInt(std::string_view key, int fallback = 0) const;
  std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
  double getDouble(std::string_view key, double fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, std::int64_t value);
  void setDouble(std::string_view key, double value);
  void setString(std::string_view key, std::string_view value);
  void erase(std::string_view key);

  void flush();

 private:
  mutable std::mutex m_mutex;
  std::filesystem::path m_file;
  base::FileAccess m_access = base::FileAccess::kOwnerOnly;
  std::map<std::string, std::string, std::less<>> m_values;
  bool m_changed = false;
};

Settings& settings();
// For secrets: its file is readable by its owner alone.
Settings& protectedStore();

}  // namespace engine
