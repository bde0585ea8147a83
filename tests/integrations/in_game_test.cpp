// The services and bridges as the whole game uses them.

#include "engine/audio.h"
#include "engine/settings.h"
#include "tests/support/data_folder.h"
#include "tests/support/game_test.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using host::picture;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Calls = std::vector<host::StandIns::Arguments>;

using InGame = GameTest;

TEST_F(InGame, AFirstRunIsReportedAndFetchesTheTrackersFiles) {
  launch();
  player().see("LOGIN AS GUEST");
  EXPECT_THAT(engine::audio::status().recentEffects, testing::IsEmpty());
  EXPECT_EQ(engine::audio::status().music.file, "sounds/ingame_bg_sound.mp3");
  EXPECT_THAT(log.text(), HasSubstr("keysFileName is keys.ini and eventsFileName is events.ini"));

  logInAsGuest();
  EXPECT_EQ(standIns().calls("InstallReferrerNotifier.notifyInstall"), (Calls{{"PlayStore", "", "2.0"}}));
  EXPECT_EQ(standIns().calls("InstallReferrerNotifier.notifyLogin").at(0).at(3), java::Value("guest"));
  EXPECT_TRUE(eventually([] { return engine::settings().has("keysUrl") && engine::settings().has("eventsUrl"); }));
  EXPECT_TRUE(eventually([&] { return testing::Value(server().reports(), Contains(HasSubstr("User_Money"))); }));
  EXPECT_THAT(server().reports(), Contains(HasSubstr("First+time+Login+Screen")));

  const std::string password = engine::settings().getString("unique_identifier");
  EXPECT_THAT(log.text() + readDataFile("MsgLog.txt"), Not(HasSubstr(password)));
}

TEST_F(InGame, ASocialLoginCanBeRefusedAndTriedAgain) {
  launch();
  standIns().fail("SocialAgent.login");
  player().tap(picture("login_facebook_button"));
  player().see("Error Logging into facebook");
  player().gone("Error Logging into facebook", 4s);

  standIns().repair("SocialAgent.login");
  logInSocially();
  EXPECT_EQ(standIns().calls("SocialAgent.login").back().at(1), java::Value("public_profile,email,user_friends"));
  const auto session = standIns().calls("UserFacebook.restoreSession").at(0);
  const std::string user = "fb_" + std::get<std::string>(session.at(0));
  EXPECT_EQ(standIns().calls("InstallReferrerNotifier.notifyLogin"),
            (Calls{{"PlayStore", user, session.at(1), "facebook", "", "2.0", ""}}));
  EXPECT_THAT(log.text(), Not(HasSubstr(std::get<std::string>(session.at(1)))));
}

struct ToolOption : GameTest, testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ToolOption, OpensItsToolOnTheMainMenu) {
  const auto& [tool, itsPicture] = GetParam();
  options.tool = tool;
  logInAsGuest();
  EXPECT_TRUE(eventually([&] { return shows(picture(itsPicture)); }));
}

INSTANTIATE_TEST_SUITE_P(All, ToolOption,
                         testing::Values(std::pair("profiler", "double-arrow"),
                                         std::pair("server-switch", "changeServer")));

}  // namespace
