#include "engine/settings.h"
#include "game/game_scene.h"
#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "session/jabber.h"
#include "tests/support/shell_test.h"

namespace {

using namespace std::chrono_literals;
using engine::protectedStore;
using engine::settings;
using host::picture;

constexpr char kRetryQuestion[] = "There is a problem with your internet connection. Do you want to Retry ?";

class Login : public support::ShellTest {
 protected:
  static bool isLoggedIn() { return CJabber::getInstance().IsLoggedIn(); }

  // The condition becomes the name of an element inside the error. The wait requires that the app
  // ends on the login scene, whatever the condition.
  void sendStreamError(const std::string& condition) {
    wire.send("<stream:error><" + condition + " xmlns='urn:ietf:params:xml:ns:xmpp-streams'/></stream:error>");
    player().until(isOn<LoginScene>, "the login scene");
  }

  // As a time-out or a change of network does.
  void dropSession() {
    CJabber::getInstance().DoLogout(false);
    // The app connects again by itself, so this gives it time before a caller reads the number of
    // connections.
    player().wait(0.5s);
  }
};

TEST_F(Login, TheFirstLaunchWritesItsSettingsAndBackAsksBeforeQuitting) {
  reachLoginScene();
  EXPECT_TRUE(settings().getBool("FIRSTINSTALL"));
  EXPECT_TRUE(settings().getBool("FIRST TIME USER"));
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(settings().getInt("Unread Achievement Count", -1), 0);

  player().back();
  player().tap(picture("popup_decline_button"));
  EXPECT_FALSE(shows("Do You really want to quit the Game?"));
  player().back();
  EXPECT_TRUE(shows("Do You really want to quit the Game?"));
  player().tap(picture("popup_accept_button"));
  EXPECT_TRUE(engine::director().hasEnded());
  EXPECT_FALSE(CJabber::exists());
}

TEST_F(Login, ALaterLaunchKeepsTheSettingsAndATallScreenKeepsTheWidth) {
  // Marks the app as launched before, so the count of 4 must survive instead of being set to 0.
  settings().setBool("FIRSTINSTALL", true);
  settings().setInt("Unread Achievement Count", 4);
  options.frameSize = {720, 1440};
  reachLoginScene();
  EXPECT_EQ(settings().getInt("Unread Achievement Count"), 4);
  // The frame is twice as high as wide. The width stays 640 and the height follows it to 1280.
  EXPECT_EQ(engine::visibleSize(), engine::Size(640, 1280));
}

TEST_F(Login, AGuestIsShownProgressAndThenLooksForATableAndInvitations) {
  reachLoginScene();
  AppShell::doGuestLogin();
  EXPECT_TRUE(shows("Logging In"));
  player().until(isOn<MainMenuScene>, "the main menu");
  EXPECT_EQ(settings().getString("LoginKey"), "GUEST");
  EXPECT_THAT(wire.wire(), testing::ContainsRegex("game:iq:activetable.*vyn:iq:invitations"));

  reply("game:iq:activetable");
  EXPECT_FALSE(shows(picture("profile_redglow"))) << "a dialog is left";
}

TEST_F(Login, LosingTheNetworkAsksToRetryUntilItIsBack) {
  enterAsGuest();
  standIns().setNetwork(false);
  player().wait(1s);
  // The back key, a tap beside the dialog and the retry button all leave the question open while
  // there is no network.
  player().back();
  player().tapAt({5, 5});
  player().tap(picture("popup_accept_button"));
  EXPECT_TRUE(shows(kRetryQuestion));
  EXPECT_FALSE(isLoggedIn());

  standIns().setNetwork(true);
  player().until(isLoggedIn, "a new login");
  EXPECT_FALSE(shows(kRetryQuestion));
}

TEST_F(Login, TheThirdDropInARowAsksAndRetryWorksAtATable) {
  enterAsGuest();
  pushSnapshot("notify_turn");
  // With logins refused, no success can reset the count of drops.
  wire.setScript({.acceptsLogin = false});
  // The first two drops each bring a new connection, to 2 and then 3. The third brings none, so
  // the count stays at 3 and the question appears.
  for (const int connections : {2, 3, 3}) {
    EXPECT_FALSE(shows(kRetryQuestion));
    dropSession();
    EXPECT_EQ(wire.connections(), connections);
  }
  ASSERT_TRUE(isOn<GameScene>());

  wire.setScript({});
  player().tap(picture("popup_accept_button"));
  player().until(isOn<MainMenuScene>, "the main menu");
  EXPECT_TRUE(isLoggedIn());
  dropSession();
  // The retry made the fourth connection, and this drop is answered with a fifth instead of a
  // question.
  EXPECT_EQ(wire.connections(), 5) << "a login starts the count anew";
}

TEST_F(Login, ComingBackLogsInAgainOnlyIfTheNetworkChanged) {
  enterAsGuest();
  player().background();
  player().foreground();
  player().wait(1s);
  EXPECT_EQ(wire.connections(), 1);
  EXPECT_THAT(wire.requests("google:relay"), testing::SizeIs(1));

  player().background();
  // Reporting the network again counts as a change although it was never lost; the session lasts
  // until the app comes to the front.
  standIns().setNetwork(true);
  settle();
  EXPECT_TRUE(isLoggedIn());
  player().foreground();
  player().until([this] { return wire.connections() == 2 && isLoggedIn(); }, "a second login");
}

TEST_F(Login, TheSocialTokenIsKeptProtectedAndErasedByALogout) {
  enterSocially();
  const std::string token = protectedStore().getString("FB_AccessTokenKey");
  EXPECT_EQ(token, CJabber::getInstance().GetSettings().password);
  EXPECT_FALSE(settings().has("FB_AccessTokenKey"));
  EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr(token)));

  shell().doFBLogOut();
  player().until(isOn<LoginScene>, "the login scene");
  for (const char* key : {"FB_AccessTokenKey", "user", "pass"}) EXPECT_FALSE(protectedStore().has(key)) << key;
  EXPECT_EQ(settings().getString("FB_AccountUserIdIdKey"), "");
}

TEST_F(Login, SigningInElsewhereForgetsTheLogin) {
  constexpr char kMessage[] = "This user has signed in from some other location.";
  enterSocially();
  sendStreamError("conflict");
  // The message stands for about 3 seconds: still there after 2.8, gone 0.4 later.
  player().wait(2.8s);
  EXPECT_TRUE(shows(kMessage));
  player().gone(kMessage, 0.4s);
  EXPECT_EQ(settings().getString("LoginKey"), "");
  EXPECT_FALSE(protectedStore().has("user") || protectedStore().has("pass"));
}

TEST_F(Login, ASessionErrorIsToldAtOnceAndAgainByTheNextLoginSceneAlone) {
  constexpr char kMessage[] = "Unable to connect or disconnect from the server. Check your connection settings.";
  enterAsGuest();
  // Calls the handler directly, so the message is seen on the main menu before the scene changes.
  shell().OnLoggedOut(XmppError::Stream, 1, false);
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_TRUE(shows(kMessage));

  player().until(isOn<LoginScene>, "the login scene");
  player().wait(2.8s);
  EXPECT_TRUE(shows(kMessage));
  player().gone(kMessage, 0.4s);

  // The login scene has told the error once by now, and a new one must not tell it again.
  shell().showLoginScene();
  player().wait(0.5s);
  EXPECT_FALSE(shows(kMessage));
}

TEST_F(Login, AnotherErrorKeepsTheLoginButDoesNotRepeatItAtOnce) {
  enterSocially();
  sendStreamError("internal-server-error");
  EXPECT_TRUE(shows("Unable to connect or disconnect from the server."));
  player().wait(5s);
  // No new connection within 5 seconds, though the login is still stored; it is used when the
  // login scene is opened again.
  EXPECT_EQ(wire.connections(), 1);
  EXPECT_FALSE(shows("Logging In"));

  shell().showLoginScene();
  player().until(isOn<MainMenuScene>, "the stored login");
}

TEST_F(Login, AGuestSwitchesToTheSocialNetworkOrFallsBackToTheLoginScene) {
  enterAsGuest();
  standIns().fail("SocialAgent.login");
  shell().facebookLogin();
  player().until(isOn<LoginScene>, "the login scene");
  EXPECT_EQ(settings().getString("LoginKey"), "");

  standIns().repair("SocialAgent.login");
  enterAsGuest();
  shell().facebookLogin();
  // The guest session is already logged in, so the first condition alone could be met before the
  // switch.
  player().until([] { return isLoggedIn() && AppShell::isLoggedInViaFacebook(); }, "the social login");
  EXPECT_TRUE(isOn<MainMenuScene>());
}

TEST_F(Login, AReferralCodeWaitsForASession) {
  settings().setString("ReferralCodeKey", "FROMLINK");
  reachLoginScene();
  EXPECT_TRUE(settings().getBool("isfbreferdone"));
  // The setting checked above is already true, so a code that arrives now does not replace the
  // stored one.
  AppShell::onInstallReferralCode("too late");
  // Without a session the code is neither sent nor erased. The same call after the login sends it
  // in lower case and clears the setting.
  AppShell::processDeepLinkReferralCode();
  EXPECT_EQ(settings().getString("ReferralCodeKey"), "FROMLINK");

  startGuestSession();
  AppShell::processDeepLinkReferralCode();
  ASSERT_THAT(wire.requests("vyn:iq:redeemcoupon"), testing::SizeIs(1));
  EXPECT_THAT(wire.request("vyn:iq:redeemcoupon").toString(), testing::HasSubstr(">fromlink<"));
  EXPECT_EQ(settings().getString("ReferralCodeKey"), "");
}

}  // namespace
