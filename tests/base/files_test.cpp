/*
 * Checks what base::writeFileAtomically and base::appendToFile leave on disk: which leftover
 * temporaries a write clears away, and which permissions new files get. Each test works in a
 * temporary folder of its own and compares the names or modes found there afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "base/files.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted to give a stable result.
  std::ranges::sort(names);
  return names;
}

// What a writer killed between making its temporary and renaming it leaves behind.
std::string leftoverOf(const fs::path& file) {
  std::string name = file.string() + ".lorba-unfinished-XXXXXX";
  // mkstemp replaces the six X's in the string itself, so name holds the real file name
  // afterwards. Only the file is wanted, so its descriptor is closed at once.
  close(mkstemp(name.data()));
  return fs::path(name).filename().string();
}

fs::perms permissionsOf(const fs::path& file) { return fs::status(file).permissions() & fs::perms::mask; }

TEST(Files, TheFirstWriteOfAFileRemovesOnlyTheTemporariesThatAKilledWriterLeft) {
  const support::TemporaryFolder folder;
  const fs::path file = folder.path() / "accounts.json";
  leftoverOf(file);
  leftoverOf(file);
  // A person's copies, another program's temporaries (and this program's of an earlier form), and near misses.
  const std::vector<std::string> others = {"accounts.json.backup",
                                           "accounts.json.k3Xq9Z",
                                           "accounts.json.old",
                                           "accounts.json.lorba-unfinished-ABCDEFG",
                                           "accounts.json.lorba-unfinished-ABC.EF",
                                           "settings.txt.lorba-unfinished-ABCDEF"};
  // Of the last three, one has seven characters after the mark instead of six, one has a dot among
  // them, and one belongs to settings.txt.
  for (const std::string& other : others) ASSERT_TRUE(base::appendToFile(folder.path() / other, "kept"));

  ASSERT_TRUE(base::writeFileAtomically(file, "{}"));
  std::vector<std::string> kept = others;
  kept.emplace_back("accounts.json");
  EXPECT_THAT(namesIn(folder.path()), testing::UnorderedElementsAreArray(kept));

  // Later temporaries may be another writer's, still at work.
  const std::string inUse = leftoverOf(file);
  ASSERT_TRUE(base::writeFileAtomically(file, "{}"));
  EXPECT_THAT(namesIn(folder.path()), testing::Contains(inUse));
}

TEST(Files, NewFilesAreTheOwnersAloneWhateverTheUmask) {
  const support::TemporaryFolder folder;
  // With a mask of 0 the system takes no permission away, so the modes seen are those the writer
  // asked for. The mask belongs to the whole process and is put back for later tests.
  const mode_t before = umask(0);
  ASSERT_TRUE(base::writeFileAtomically(folder.path() / "atomic", "a"));
  ASSERT_TRUE(base::appendToFile(folder.path() / "appended", "a"));
  ASSERT_TRUE(base::writeFileAtomically(folder.path() / "shared", "a", base::FileAccess::kEveryone));
  umask(before);

  const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(permissionsOf(folder.path() / "atomic"), ownerOnly);
  EXPECT_EQ(permissionsOf(folder.path() / "appended"), ownerOnly);
  // This is 0644, against 0600 for the other two.
  EXPECT_EQ(permissionsOf(folder.path() / "shared"), ownerOnly | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
