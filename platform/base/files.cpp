#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace base {
namespace {

// A temporary is the file's name, this mark and mkostemp's six letters or digits. The mark is one that no person and no
// other program gives a file, so that the sweep below never takes a copy that someone made by hand, such as
// "settings.txt.backup", nor another program's temporary.
constexpr std::string_view kTemporaryMark = ".lorba-unfinished-";
constexpr std::string_view kUniqueSuffix = "XXXXXX";

bool isTemporaryOf(std::string_view name, std::string_view file) {
  if (!name.starts_with(file)) return false;
  name.remove_prefix(file.size());
  if (!name.starts_with(kTemporaryMark)) return false;
  name.remove_prefix(kTemporaryMark.size());
  return name.size() == kUniqueSuffix.size() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); });
}

// Once for each path in a process: later temporaries are this process's own, and in use.
void removeStaleTemporariesOnce(const std::filesystem::path& path) {
  static std::mutex mutex;
  static auto& cleaned = *new std::set<std::filesystem::path>;
  const std::lock_guard lock(mutex);
  if (cleaned.insert(path).second) removeStaleTemporaries(path);
}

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

void removeStaleTemporaries(const std::filesystem::path& path) {
  const std::string file = path.filename().string();
  std::error_code error;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (auto entry = std::filesystem::directory_iterator(folder, error); !error && entry != end(entry);
       entry.increment(error)) {
    if (isTemporaryOf(entry->path().filename().string(), file) && entry->is_regular_file(error))
      std::filesystem::remove(entry->path(), error);
  }
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  removeStaleTemporariesOnce(path);
  std::string temporary = path.string();
  temporary.append(kTemporaryMark).append(kUniqueSuffix);
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return false;
  bool written = fchmod(file, access == FileAccess::kOwnerOnly ? 0600 : 0644) == 0;
  written = written && writeAll(file, bytes) && fsync(file) == 0;
  written = close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) unlink(temporary.c_str());
  return written;
}

bool appendToFile(const std::filesystem::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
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
