/*
 * Makes a uniquely named folder for the object's lifetime and removes it with its contents
 * afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp() writes the chosen name over the X's, so it needs a modifiable string.
    std::string pattern = std::filesystem::temp_directory_path() / "lorba-test-XXXXXX";
    m_path = mkdtemp(pattern.data());
  }
  ~TemporaryFolder() {
    // A failed removal must not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace support
