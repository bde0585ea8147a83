/*
 * Holds all values as text in a map and converts them in the typed getters and setters. Those go
 * through getString() and setString(), which take the mutex; it is not recursive, so code that
 * holds it must not call another locking method. Changes only set m_changed, and flush() writes
 * the whole map if that is set.
 */
#include "engine/settings.h"

#include <iomanip>
#include <optional>
#include <sstream>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/system_log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file holds pairs of quoted texts: "key" "value".
std::optional<Values> parse(const std::string& text) {
  std::istringstream input(text);
  const auto readQuoted = [&](std::string& field) {
    // std::quoted would also accept a bare word, hence the look at the first character.
    return (input >> std::ws).peek() == '"' && input >> std::quoted(field);
  };
  Values values;
  // Skipping the space first keeps the last newline from being taken for another pair. An empty
  // text gives an empty map, not a failure.
  while (!(input >> std::ws).eof()) {
    std::string key;
    if (!readQuoted(key) || !readQuoted(values[key])) return std::nullopt;
  }
  return values;
}

}  // namespace

void Settings::open(std::filesystem::path file, base::FileAccess access) {
  const std::lock_guard lock(m_mutex);
  m_file = std::move(file);
  m_access = access;
  m_changed = false;
  // A file that cannot be read counts as empty, not as damaged.
  const auto values = parse(base::readFile(m_file).value_or(""));
  m_values = values.value_or(Values());
  if (values) return;
  systemLog(LogPriority::kError, "engine", "Setting aside the damaged file " + m_file.string());
  std::error_code ignored;
  std::filesystem::rename(m_file, m_file.string() + ".damaged", ignored);
}

bool Settings::has(std::string_view key) const {
  const std::lock_guard lock(m_mutex);
  return m_values.contains(key);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
  // Any stored text other than "true" reads as false; the fallback serves a missing key only.
  return getString(key, fallback ? "true" : "false") == "true";
}

int Settings::getInt(std::string_view key, int fallback) const {
  return base::toInt(getString(key, std::to_string(fallback)));
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const {
  return base::toInt64(getString(key, std::to_string(fallback)));
}

double Settings::getDouble(std::string_view key, double fallback) const {
  // Unlike in getInt(), a stored text that does not parse gives the fallback too.
  return base::parseDouble(getString(key)).value_or(fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const std::lock_guard lock(m_mutex);
  const auto found = m_values.find(key);
  return found != m_values.end() ? found->second : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

void Settings::setInt(std::string_view key, std::int64_t value) { setString(key, std::to_string(value)); }

// Seventeen significant digits bring back exactly the same double.
void Settings::setDouble(std::string_view key, double value) { setString(key, base::format("%.17g", value)); }

void Settings::setString(std::string_view key, std::string_view value) {
  const std::lock_guard lock(m_mutex);
  const auto [entry, isNew] = m_values.try_emplace(std::string(key));
  // isNew matters for a new key set to an empty text, which equals the value just made for it.
  m_changed |= isNew || entry->second != value;
  entry->second = value;
}

void Settings::erase(std::string_view key) {
  const std::lock_guard lock(m_mutex);
  m_changed |= m_values.erase(std::string(key)) > 0;
}

void Settings::flush() {
  const std::lock_guard lock(m_mutex);
  if (!m_changed || m_file.empty()) return;
  std::ostringstream text;
  for (const auto& [key, value] : m_values) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  // A failed write leaves the mark set, so the next flush() tries again.
  m_changed = !base::writeFileAtomically(m_file, text.str(), m_access);
  if (m_changed) systemLog(LogPriority::kError, "engine", "Cannot write " + m_file.string());
}

Settings& settings() {
  static Settings store;
  return store;
}

Settings& protectedStore() {
  static Settings store;
  return store;
}

}  // namespace engine
