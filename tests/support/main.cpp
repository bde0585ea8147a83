#include <gmock/gmock.h>

#include "base/clock.h"
#include "engine/files.h"
#include "tests/support/temporary_folder.h"

// Every test starts with a stopped clock, an empty writable folder and the built assets.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  base::Clock::useSteps();
  const support::TemporaryFolder data;
  engine::files::setWritableFolder(data.path());
  engine::files::setAssetFolders({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets"});
  return RUN_ALL_TESTS();
}
