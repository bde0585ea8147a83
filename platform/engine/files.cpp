/*
 * Looks up assets by name in a list of folders and opens the two stores in the writable folder.
 * read() goes through locate(), which reports a name that find() cannot resolve; find() and
 * exists() stay silent. The mutex guards only the missing names, so the folders must be set before
 * other threads use them.
 */
#include "engine/files.h"

#include <mutex>
#include <set>

#include "base/files.h"
#include "engine/settings.h"
#include "engine/system_log.h"

namespace engine::files {
namespace {

struct Folders {
  std::string writable;
  std::vector<std::filesystem::path> assets;
  std::mutex mutex;
  std::set<std::string> missing;
};

// Never destroyed: other threads may still write their logs while the process exits.
Folders& folders() {
  static auto& folders = *new Folders;
  return folders;
}

bool isFile(const std::filesystem::path& path) {
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void setWritableFolder(const std::filesystem::path& folder) {
  // Joining with "" adds the closing separator, so names can simply be appended: "/data/app"
  // becomes "/data/app/". Must precede the two open() calls, which read it.
  folders().writable = (std::filesystem::absolute(folder) / "").string();
  settings().open(writablePath() + "settings.txt", base::FileAccess::kOwnerOnly);
  protectedStore().open(writablePath() + "protected.txt", base::FileAccess::kOwnerOnly);
}

const std::string& writablePath() { return folders().writable; }

void setAssetFolders(std::vector<std::filesystem::path> assets) { folders().assets = std::move(assets); }

std::optional<std::filesystem::path> find(const std::string& name) {
  if (name.starts_with('/')) return isFile(name) ? std::optional<std::filesystem::path>(name) : std::nullopt;
  // The first folder that has the file wins, so earlier folders override later ones.
  for (const auto& folder : folders().assets) {
    if (isFile(folder / name)) return std::filesystem::absolute(folder / name);
  }
  return std::nullopt;
}

bool exists(const std::string& name) { return find(name).has_value(); }

std::optional<std::filesystem::path> locate(const std::string& name) {
  auto path = find(name);
  if (!path && !name.empty() && !name.starts_with('/')) reportMissing(name);
  return path;
}

std::optional<std::string> read(const std::string& name) {
  const auto path = locate(name);
  return path ? base::readFile(*path) : std::nullopt;
}

void reportMissing(const std::string& name) {
  const std::lock_guard lock(folders().mutex);
  // insert() succeeds only for a new name, so each is logged once until forgetMissing().
  if (folders().missing.insert(name).second) systemLog(LogPriority::kWarning, "engine", "Missing asset: " + name);
}

std::vector<std::string> missingAssets() {
  const std::lock_guard lock(folders().mutex);
  return {folders().missing.begin(), folders().missing.end()};
}

void forgetMissing() {
  const std::lock_guard lock(folders().mutex);
  folders().missing.clear();
}

}  // namespace engine::files
