// The services and bridges as the whole game uses them.

#include "engine/audio.h"
#include "engine/settings.h"
#include "integrations/query_text.h"
#include "services/md5.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/shell_test.h"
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
  // The login screen comes up with its music running but without having played an effect.
  EXPECT_THAT(engine::audio::status().recentEffects, testing::IsEmpty());
  EXPECT_EQ(engine::audio::status().music.file, "sounds/ingame_bg_sound.mp3");
  EXPECT_THAT(log.text(), HasSubstr("keysFileName is keys.ini and eventsFileName is events.ini"));

  logInAsGuest();
  EXPECT_EQ(standIns().calls("InstallReferrerNotifier.notifyInstall"), (Calls{{"PlayStore", "", "2.0"}}));
  EXPECT_EQ(standIns().calls("InstallReferrerNotifier.notifyLogin").at(0).at(3), java::Value("guest"));
  // The two locations are stored some time after the login, so they are polled for.
  EXPECT_TRUE(eventually([] { return engine::settings().has("keysUrl") && engine::settings().has("eventsUrl"); }));
  // testing::Value turns the matcher into a bool, which lets the poll look at the server's reports
  // again until the event is among them.
  EXPECT_TRUE(eventually([&] { return testing::Value(server().reports(), Contains(HasSubstr("User_Money"))); }));
  EXPECT_THAT(server().reports(), Contains(HasSubstr("First+time+Login+Screen")));

  // The stored identifier serves as the guest's password, so it may appear neither in the captured
  // log nor in the message log on disk.
  const std::string password = engine::settings().getString("unique_identifier");
  EXPECT_THAT(log.text() + readDataFile("MsgLog.txt"), Not(HasSubstr(password)));
}

TEST_F(InGame, ASocialLoginCanBeRefusedAndTriedAgain) {
  launch();
  standIns().fail("SocialAgent.login");
  player().tap(picture("login_facebook_button"));
  player().see("Error Logging into facebook");
  // The message leaves without a tap, and the test waits for that before it tries again.
  player().gone("Error Logging into facebook", 4s);

  standIns().repair("SocialAgent.login");
  logInSocially();
  // The refused attempt is recorded too, so the successful one is the last call.
  EXPECT_EQ(standIns().calls("SocialAgent.login").back().at(1), java::Value("public_profile,email,user_friends"));
  // The session handed to Java holds the network's user id and then the token. The game's own user
  // name is that id with "fb_" in front, and this is the name the login report must carry.
  const auto session = standIns().calls("UserFacebook.restoreSession").at(0);
  const std::string user = "fb_" + std::get<std::string>(session.at(0));
  EXPECT_EQ(standIns().calls("InstallReferrerNotifier.notifyLogin"),
            (Calls{{"PlayStore", user, session.at(1), "facebook", "", "2.0", ""}}));
  EXPECT_THAT(log.text(), Not(HasSubstr(std::get<std::string>(session.at(1)))));
}

TEST_F(InGame, APurchaseIsPaidReportedAndConsumedOnceWithoutItsReceiptInALog) {
  logInAsGuest();
  player().tap(picture("store_button"));
  player().tap("BUY");
  player().see("Congratulations!Your last purchase of");

  const Calls payments = standIns().calls("IAPGooglePlay.payForProduct");
  // Stops the test if there is no payment, because the next check indexes the first one.
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(payments[0].at(1), java::Value(CJabber::getInstance().GetMyJid().str()));
  const Calls consumed = standIns().calls("IAPGooglePlay.consumeProduct");
  ASSERT_EQ(consumed.size(), 1u);
  const std::string logs = log.text() + readDataFile("MsgLog.txt");
  // Finding the payment stanza shows that the traffic really was logged; without it, the absence
  // of the secrets below would prove nothing.
  EXPECT_THAT(logs, HasSubstr("zelvo:iq:payment"));
  // Covers each argument of the consume call. std::get throws if one of them is not a string.
  for (const java::Value& secret : consumed[0]) EXPECT_THAT(logs, Not(HasSubstr(std::get<std::string>(secret))));
}

using OnScriptedServer = ShellTest;

TEST_F(OnScriptedServer, AWalletPushIsReportedWithTheTrackersFixedParameters) {
  // Puts an events file in place before the login, under the hash of its name. It routes
  // User_Money to the one tracker and gives that tracker one fixed parameter: key g with value
  // 1:9.
  writeDataFile(zelvo::md5("events.ini") + ".oimg",
                "[Tracker]\nzelvoanalyticsparamsnum=1\nzelvoanalyticskey1=g\nzelvoanalyticsvalue1=1:9\n"
                "[Event]\nUser_Money=zelvoanalytics\n");
  enterAsGuest();
  // The push carries a level as well, but a single request is expected, with the money alone.
  push("vyn:iq:updatemoney", "<money>5000</money><level>1</level>");
  ASSERT_TRUE(web.awaitRequests(1));
  // The fixed value 1:9 comes out as two parts joined by a colon: 1 gives platform-android and 9
  // gives logintype-Guest.
  const std::string payload =
      R"({"eventId":"User_Money","User Money Updated":"5000","g":"platform-android:logintype-Guest"})";
  EXPECT_THAT(web.requests(), testing::ElementsAre("/analytics.php?payload=" + zelvo::formEncode(payload)));
}

TEST_F(OnScriptedServer, EveryEndOfAShareFreesTheButtonAndOnlyAMissingAppIsReported) {
  enterAsGuest();
  // Hands the shell the link and message directly; the share text expected below is the message, a
  // newline and the link.
  shell().onGetGameConfigSuccess({.sharevia_url = "link", .sharevia_msg = "Play!"});
  shell().OnGetInviteInfoSuccess({.inviteIncentive = "2000"});
  player().wait(1.5s);
  player().tap(picture("invite_button"));

  Calls expected;
  // Each round taps the same button, so a result that failed to free it would leave the list of
  // calls one short. Code 4 comes twice to show that a repeated result frees it as well.
  for (const int result : {5, 2, 4, 8, 4}) {
    SCOPED_TRACE(result);
    standIns().fail("ShareVia.share", result);
    player().tap(picture("share_button"));
    player().wait(1s);
    expected.push_back({"Dovar Pelnik Lorba", "Play!\nlink", ""});
    EXPECT_EQ(standIns().calls("ShareVia.share"), expected);
    EXPECT_EQ(shows("You don't have this app"), result == 5);
    // Closes the message, so that the next round can reach the button.
    if (result == 5) player().back();
  }
}

struct ToolOption : GameTest, testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ToolOption, OpensItsToolOnTheMainMenu) {
  const auto& [tool, itsPicture] = GetParam();
  // Has to be set before logInAsGuest, which also launches the game.
  options.tool = tool;
  logInAsGuest();
  EXPECT_TRUE(eventually([&] { return shows(picture(itsPicture)); }));
}

INSTANTIATE_TEST_SUITE_P(All, ToolOption,
                         testing::Values(std::pair("profiler", "double-arrow"),
                                         std::pair("server-switch", "changeServer"),
                                         std::pair("picture-tutorial", "button-green")));

}  // namespace
