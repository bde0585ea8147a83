// What the game keeps on the device holds the guest's password, the social network's token and receipts: no other
// user of the device may read any of it.

#include <filesystem>

#include "engine/files.h"
#include "engine/settings.h"
#include "plugin/social_agent.h"
#include "tests/support/game_test.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using host::picture;

class PrivateFiles : public support::GameTest {
 protected:
  // A folder that the game makes itself, as on a first start.
  PrivateFiles() { options.dataFolder = m_home.path() / "lorba"; }

  static fs::path folder() { return engine::files::writablePath(); }

  // The files that hold the text, so that a walk is not vacuous.
  static std::vector<fs::path> filesHolding(const std::string& secret) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder()))
      if (entry.is_regular_file() && base::readFile(entry.path())->find(secret) != std::string::npos)
        found.push_back(entry.path());
    return found;
  }

  static void expectOwnerOnly(const std::string& after) {
    constexpr auto kOthers = fs::perms::group_read | fs::perms::others_read;
    EXPECT_EQ(fs::status(folder()).permissions() & fs::perms::mask, fs::perms::owner_all) << after;
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
      if (!entry.is_regular_file()) continue;
      EXPECT_EQ(entry.status().permissions() & kOthers, fs::perms::none) << entry.path() << " after " << after;
    }
  }

 private:
  support::TemporaryFolder m_home;
};

TEST_F(PrivateFiles, AGuestLoginAndAPurchaseLeaveNothingThatOthersCanRead) {
  logInAsGuest();
  const std::string password = engine::settings().getString("unique_identifier");
  ASSERT_FALSE(password.empty());
  EXPECT_THAT(filesHolding(password), testing::Not(testing::IsEmpty()));
  expectOwnerOnly("a guest login");

  player().tap(picture("store_button"));
  player().tap("BUY");
  player().see("Congratulations!Your last purchase of");
  expectOwnerOnly("a purchase");
}

TEST_F(PrivateFiles, ASocialLoginLeavesNothingThatOthersCanRead) {
  logInSocially();
  ASSERT_FALSE(plugin::social_agent::accessToken().empty());
  expectOwnerOnly("a social login");
}

}  // namespace
