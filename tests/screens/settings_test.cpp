#include "engine/audio.h"
#include "engine/files.h"
#include "engine/open_url.h"
#include "screens/application_rating_layer.h"
#include "screens/application_rating_manager.h"
#include "screens/login_scene.h"
#include "screens/setting_layer.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class SettingsTest : public ScreenTest {
 protected:
  void open() { player().tap(picture("settings_button")); }
  static void configureRating() {
    // The prompt's text doubles as the string that the tests look for to tell whether the dialog
    // is open.
    shell().onGetGameConfigSuccess({.rateurl_and = "https://store.test/lorba", .ratemsg = "Like it?"});
  }
};

TEST_F(SettingsTest, SwitchesActAtOnceAndAreKeptOnDisk) {
  reachMenuAsGuest();
  open();
  // The places are taken while all three switches are on. A switch changes its picture when
  // pressed, so later taps go by place and not by picture.
  const std::vector<engine::Vec2> switches = placesOf("toggle_on");
  ASSERT_EQ(switches.size(), 3u);

  player().tapAt(switches[0]);
  EXPECT_EQ(engine::audio::status().music.file, "");
  player().tapAt(switches[0]);
  EXPECT_NE(engine::audio::status().music.file, "");
  // Three presses go off, on, off. Only the step to on vibrates, which gives one call, and the
  // switch ends off.
  for (int press = 0; press < 3; ++press) player().tapAt(switches[2]);
  EXPECT_EQ(standIns().calls("SoundUtil.vibrate").size(), 1u);

  player().back();
  engine::files::setWritableFolder(std::string(engine::files::writablePath()));  // Reads the store anew.
  open();
  // The first switch was pressed twice and is on again, so the third is the only one to come back
  // off.
  EXPECT_THAT(placesOf("toggle_off"), testing::ElementsAre(switches[2]));
}

// The entrance rolls the back button in and leaves the screen where it is; the header's level stands under its "Lv".
TEST_F(SettingsTest, TheEntranceMovesOnlyTheBackButtonAndTheHeaderStandsAtItsPlaces) {
  reachMenuAsGuest();
  open();
  auto& screen = *engine::director().content()->child<SettingLayer>();
  const engine::Node& back = *nodeShowing("settings_back_button")->parent();
  const engine::Vec2 start = back.position();
  screen.runSettingLayerAnimation();
  // Twelve steps of 0.1s cover 1.2s of the entrance. The screen's position is checked at each
  // step, since a check at the end alone would miss a screen that moved and came back.
  for (int step = 0; step < 12; ++step) {
    EXPECT_EQ(screen.position(), engine::Vec2{}) << step;
    player().wait(0.1s);
  }
  EXPECT_EQ(back.position(), start + engine::Vec2(40, 0));

  VynPlayerUpdateMoneyStruct push = wallet();
  push.level = "7";
  shell().OnPlayerUpdateMoneyReceived(push);
  screen.initPlayerInfo();
  const engine::Rect level = boundsOf("mainmenu_level_placeholder", true);
  const struct {
    std::string text;
    // Offsets are from the placeholder's middle with y pointing up: "Lv" stands 8 above it and the
    // number 8 below, 16 apart.
    float fromMiddle;
  } kLevel[] = {{"Lv", 8}, {"7", -8}};
  for (const auto& [text, fromMiddle] : kLevel) {
    EXPECT_NEAR(boundsOf(text).centre().x, level.centre().x, 0.5) << text;
    EXPECT_NEAR(boundsOf(text).centre().y, level.centre().y + fromMiddle, 0.5) << text;
  }
}

TEST_F(SettingsTest, APageHasNoCloseButtonAndBackClosesOnlyIt) {
  reachMenuAsGuest();
  web.serve("/terms", "<p>Play fair.</p>");
  shell().onGetGameConfigSuccess({.tnc = web.url("/terms")});
  open();
  EXPECT_TRUE(shows("LOGIN WITH FACEBOOK"));
  player().tap("TERMS AND CONDITIONS");
  player().see("Play fair.", 20s);
  EXPECT_FALSE(shows(picture("close_button")));
  EXPECT_TRUE(shows(picture("loadingicon")));
  player().gone(picture("loadingicon"), 2.1s);
  // shows() no longer finds the icon once it is hidden, so the node itself is looked up in the
  // scene to tell hidden from removed.
  const engine::Node* icon = nodeShowing(*engine::director().runningScene(), "loadingicon");
  ASSERT_NE(icon, nullptr) << "hidden, not removed";
  EXPECT_FALSE(icon->hasActions()) << "and no longer turning";

  player().back();
  EXPECT_FALSE(shows("Play fair."));
  EXPECT_TRUE(shows("MUSIC :"));
}

TEST_F(SettingsTest, ASocialPlayerCanLogOut) {
  reachMenuSocially();
  open();
  player().tap("LOGOUT");
  player().until(isOn<LoginScene>, "the login scene", 5s);
}

// However the dialog closes, its invisible holder stays on the menu's own layer, beneath the settings. So the next back
// key closes the settings, and the one after only removes the holder, with the menu left as it was.
TEST_F(SettingsTest, TheRatingPromptsHolderLiesUnderTheSettingsAndTakesTheMenusNextBackKey) {
  reachMenuAsGuest();
  configureRating();
  std::vector<std::string> opened;
  engine::setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // Counts the rating layers with z 0 directly under the running content. The content is fetched
  // anew on each call, so no node is held from one round to the next.
  const auto holders = [] {
    return std::ranges::count_if(engine::director().content()->children(), [](const engine::Node* node) {
      return dynamic_cast<const ApplicationRatingLayer*>(node) != nullptr && node->z() == 0;
    });
  };
  const std::function<void()> waysToClose[] = {[&] { player().tap("RATE NOW"); }, [&] { player().tap("LATER"); },
                                               [&] { player().back(); },
                                               [&] {
                                                 player().tapAt({5, 5});
                                               }};
  for (const auto& close : waysToClose) {
    open();
    player().tap("RATE US");
    player().see("Like it?", 1s);
    player().wait(1s);
    close();
    player().gone("Like it?", 1s);
    player().wait(1s);
    EXPECT_EQ(holders(), 1);
    // With the settings closed by this key, the count below is still 1. The second key brings it
    // to 0 without raising the quit question, so each round starts from a clean menu.
    player().back();
    EXPECT_FALSE(shows("MUSIC :"));
    player().frame();
    EXPECT_EQ(holders(), 1);
    player().back();
    player().frame();
    EXPECT_EQ(holders(), 0);
    EXPECT_FALSE(shows("Do You really want to quit the Game?"));
  }
  // Four rounds leave one address, because "RATE NOW" is the only way of closing that opens the
  // store.
  EXPECT_THAT(opened, testing::ElementsAre("https://store.test/lorba"));
  EXPECT_TRUE(ApplicationRatingManager::userAlreadyRatedCurrentVersion());
  // The opener refers to the local vector, so it must be replaced before that vector goes out of
  // scope.
  engine::setUrlOpener({});
}

TEST_F(SettingsTest, EachRatingPromptLeavesAHolderThatTakesABackKey) {
  reachMenuAsGuest();
  configureRating();
  open();
  for (int prompt = 0; prompt < 2; ++prompt) {
    player().tap("RATE US");
    player().tap("LATER");
    player().gone("Like it?", 1s);
  }
  // Two prompts leave two holders. The first key closes the settings, the next two each take a
  // holder, and the fourth reaches the menu and asks about quitting.
  player().back();
  EXPECT_FALSE(shows("MUSIC :"));
  for (int holder = 0; holder < 2; ++holder) {
    player().back();
    EXPECT_FALSE(shows("Do You really want to quit the Game?")) << holder;
  }
  player().back();
  EXPECT_TRUE(shows("Do You really want to quit the Game?"));
}

TEST_F(SettingsTest, TheAutomaticRatingRulePromptsOnTheSecondLaunchAndThenEveryTenth) {
  reachMenuAsGuest();
  ApplicationRatingManager& rating = ApplicationRatingManager::getInstance();
  rating.userTapOnRateButton("Like it?");
  EXPECT_FALSE(settings().has("kARMNextPromptTime")) << "there is no store address yet";

  configureRating();
  std::vector<int> prompted;
  // The first prompt comes at launch 2 and the next ten later, at 12. Agreeing to rate at 12 ends
  // the prompts, so launch 22 adds nothing though the loop runs to 25.
  for (int launch = 1; launch <= 25; ++launch) {
    rating.applicationLaunched();
    if (shell().isInputDialogOpen(POPUP_RATE_US)) prompted.push_back(launch);
    // The dialog is removed in every round, or one prompt would be counted again at the following
    // launches.
    shell().removeInputDialog();
    if (launch == 12) rating.userAgreeToRate();
  }
  EXPECT_THAT(prompted, testing::ElementsAre(2, 12));
  // Comparing the two stored times with each other keeps the check free of the time at which the
  // test runs.
  EXPECT_EQ(settings().getDouble("kARMNextPromptTime") - settings().getDouble("kARMLastPromptTime"), 432000);
}

}  // namespace
}  // namespace screens_test
