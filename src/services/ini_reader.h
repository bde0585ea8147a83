#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zelvo {

// Reads a small INI file, plain or enciphered. Sections and names match in any letter case. The format has no
// comments.
class IniReader {
 public:
  using Entries = std::map<std::string, std::string>;

  // `path` is absolute or names an asset. A missing file reads as an empty one.
  explicit IniReader(std::string path) : m_path(std::move(path)) {}

  Entries read_ini_file(std::string_view separator) { return get_data_map({}, separator); }
  Entries read_encrypted_file(std::string_view key, std::string_view separator) { return get_data_map(key, separator); }
  // Adds the file's entries to the reader, where the last of two equal keys counts, and returns them with the first.
  Entries get_data_map(std::string_view key, std::string_view separator);

  std::string get_value(std::string_view section, std::string_view name, std::string_view defaultValue = {}) const;

  static std::string make_key(std::string_view section, std::string_view name);
  // Drops the blanks (not the tabs) at both ends, and then one carriage return at the end.
  static std::string trim(std::string_view text);
  static std::string setLineTerminatingCharacter(std::string text);

  // The Vigenère cipher over the ASCII letters. Other bytes pass unchanged and use up no key letter.
  static std::string decrypyt_data(std::string_view text, std::string_view key);
  static std::string encrypt_data(std::string_view text, std::string_view key);

 private:
  std::string m_path;
  Entries m_entries;
};

}  // namespace zelvo
