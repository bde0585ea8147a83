#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace base {
namespace {

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return false;
  bool written = fchmod(file, access == FileAccess::kOwnerOnly ? 0600 : 0644) == 0;
  written = written && writeAll(file, bytes) && fsync(file) == 0;
  written = close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) unlink(temporary.c_str());
  return written;
}

bool appendToFile(const std::filesystem::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = writeAll(file, bytes);
  return close(file) == 0 && written;
}

bool isPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name.front() != '.' && name.find("..") == name.npos &&
         name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace base
