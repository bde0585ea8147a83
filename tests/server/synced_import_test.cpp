#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "base/files.h"
#include "server/accounts.h"
#include "tests/support/temporary_folder.h"

// What reaches the disk in which order, as this program's calls to sync and rename files show it. Each call is
// passed on to the system as it is; they are written down only while a test asks for it.
namespace {

std::atomic<bool> g_watching{false};
std::mutex g_calls;
std::vector<std::string> g_called;

void note(std::string call) {
  if (!g_watching) return;
  const std::scoped_lock lock(g_calls);
  g_called.push_back(std::move(call));
}

std::string pathOf(int file) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
  return error ? std::string() : path.string();
}

}  // namespace

// NOLINTBEGIN(readability-identifier-naming, cppcoreguidelines-pro-type-vararg): the system's own names
extern "C" int fsync(int file) {
  note("sync " + pathOf(file));
  return static_cast<int>(syscall(SYS_fsync, file));
}

extern "C" int fdatasync(int file) {
  note("sync " + pathOf(file));
  return static_cast<int>(syscall(SYS_fdatasync, file));
}

extern "C" int rename(const char* from, const char* to) {
  note("rename " + std::string(from) + " " + to);
  return static_cast<int>(syscall(SYS_rename, from, to));
}
// NOLINTEND(readability-identifier-naming, cppcoreguidelines-pro-type-vararg)

namespace server {
namespace {

namespace fs = std::filesystem;

// The database made from an older server's files is on the disk before it takes its name, so that a power cut
// cannot leave a database of that name that holds less than the files did.
TEST(ImportedAccounts, AreOnTheDiskBeforeTheDatabaseTakesTheirName) {
  const support::TemporaryFolder folder;
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  ASSERT_TRUE(base::writeFileAtomically(data / "accounts.json", R"([{"jid": "asha@guest.lorba.test"}])"));
  const fs::path draft = fs::canonical(data) / "accounts.db.new";
  const fs::path database = fs::canonical(data) / Accounts::kDatabaseName;
  g_watching = true;
  {
    Accounts accounts(data);
    EXPECT_NE(accounts.find("asha@guest.lorba.test"), nullptr);
  }
  g_watching = false;
  const std::scoped_lock lock(g_calls);
  const auto at = [&](const std::string& call) { return std::ranges::find(g_called, call) - g_called.begin(); };
  const auto renamed = at("rename " + draft.string() + " " + database.string());
  ASSERT_LT(renamed, std::ssize(g_called));
  EXPECT_LT(at("sync " + draft.string()), renamed);
}

}  // namespace
}  // namespace server
