#include "services/ini_reader.h"

#include <algorithm>

#include "base/text.h"
#include "engine/files.h"
#include "services/log.h"

namespace zelvo {
namespace {

constexpr int kAlphabetSize = 26;

enum class Direction { Encipher = 1, Decipher = -1 };

std::string shiftLetters(std::string_view text, std::string_view key, Direction direction) {
  std::string shifted(text);
  if (key.empty()) return shifted;

  const std::string shifts = base::toUpper(key);
  std::size_t lettersDone = 0;
  for (char& character : shifted) {
    const char a = character >= 'a' ? 'a' : 'A';
    if (character < a || character >= a + kAlphabetSize) continue;
    const int shift = static_cast<int>(direction) * (shifts[lettersDone++ % shifts.size()] - 'A') % kAlphabetSize;
    character = static_cast<char>(a + (character - a + shift + kAlphabetSize) % kAlphabetSize);
  }
  return shifted;
}

}  // namespace

IniReader::Entries IniReader::get_data_map(std::string_view key, std::string_view separator) {
  Entries read;
  std::string section;
  for (const std::string& line :
       base::split(setLineTerminatingCharacter(engine::files::read(m_path).value_or("")), '\n')) {
    if (line.empty()) continue;
    if (line.starts_with('[')) {
      section = decrypyt_data(line.substr(1, line.find(']') - 1), key);
    } else if (const std::size_t split = line.find(separator); split != line.npos) {
      const std::string entry = make_key(section, trim(decrypyt_data(line.substr(0, split), key)));
      const std::string value = trim(decrypyt_data(line.substr(split + 1), key));
      m_entries[entry] = value;
      read.emplace(entry, value);
    } else {
      logError(" Line not captured ", "%s", line.c_str());
    }
  }
  return read;
}

std::string IniReader::get_value(std::string_view section, std::string_view name, std::string_view defaultValue) const {
  const auto entry = m_entries.find(make_key(section, name));
  return entry == m_entries.end() ? std::string(defaultValue) : entry->second;
}

std::string IniReader::make_key(std::string_view section, std::string_view name) {
  return base::toLower(section) + '_' + base::toLower(name);
}

std::string IniReader::trim(std::string_view text) {
  text = base::trim(text, " ");
  if (text.ends_with('\r')) text.remove_suffix(1);
  return std::string(text);
}

std::string IniReader::setLineTerminatingCharacter(std::string text) {
  std::ranges::replace(text, '\r', '\n');
  return text;
}

std::string IniReader::decrypyt_data(std::string_view text, std::string_view key) {
  return shiftLetters(text, key, Direction::Decipher);
}

std::string IniReader::encrypt_data(std::string_view text, std::string_view key) {
  return shiftLetters(text, key, Direction::Encipher);
}

}  // namespace zelvo
