/*
 * Follows the way from launch through the splash to the login buttons and the guest's avatar
 * chooser. The splash tests measure its timing and layout while it runs. The chooser tests either
 * make a choice and read the stored settings, or store a choice first and look at what the chooser
 * restores. The stored index counts from 0 while the picture names count from 1, so avatar_3.png
 * goes with index 2.
 */
#include "base/clock.h"
#include "engine/menu.h"
#include "screens/login_scene.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class LoginTest : public support::GameTest {
 protected:
  void openChooser() {
    waitForLoginButtons();
    player().tap("LOGIN AS GUEST");
    // The chooser's frames grow in, and the wait lets them come to rest before places are
    // compared.
    player().wait(2s);
  }
  // Picture and name are the same for any index, so a test can vary the index alone.
  static void storeChoice(int index) {
    settings().setString("GuestAvatarImageKey", "avatar_5.png");
    settings().setInt("GuestTickParent", index);
    settings().setString("GuestAvatarNameKey", "Mira");
  }
};

TEST_F(LoginTest, TheSplashTakesNoInputAndLeadsToTheLoginScene) {
  launch();
  // Taken right after launch, so the 1.88 seconds checked below cover the whole splash, including
  // the tap and the back press that must not shorten it.
  const base::TimePoint start = base::Clock::now();
  player().see(picture("zelvo_logo_"));
  player().tapAt({320, 480});
  player().back();
  EXPECT_FALSE(shows("quit"));
  player().see("PRESENTS");
  player().until([] { return engine::director().content<LoginScene>() != nullptr; });
  EXPECT_NEAR(engine::Seconds(base::Clock::now() - start).count(), 1.88, 0.1);
  EXPECT_THAT(log.text(), testing::HasSubstr("engine: done_Splash_Screen\n")) << "in the engine's own log";

  // The two titles take turns. Waiting 0.35s on both sides of each look puts the looks 0.7s apart,
  // and the sum of 1 shows that the titles are never both there at a look.
  for (const char* title : {"login_title_1", "login_title_2", "login_title_1"}) {
    player().wait(0.35s);
    EXPECT_TRUE(shows(picture(title)));
    EXPECT_EQ(placesOf("login_title_1").size() + placesOf("login_title_2").size(), 1u);
    player().wait(0.35s);
  }
  player().back();
  player().see("Do You really want to quit the Game?", 1s);
}

TEST_F(LoginTest, TheSplashSetsTheLogoOverItsCaptionAndTheTitleLow) {
  launch();
  player().see(picture("zelvo_logo_"));
  engine::Node& scene = *engine::director().runningScene();
  engine::Node& logo = *nodeShowing(scene, "zelvo_logo_");
  engine::Node& holder = *logo.parent();
  const engine::Size screen = engine::visibleSize();

  const std::pair<engine::Node*, Placed> expected[] = {
      {&logo, {.at = screen.centre(), .z = 800}},
      {nodeShowing(holder, "PRESENTS"), {.points = 30, .at = screen.point(0.62, 0.468)}},
      {&holder, {.at = screen.centre()}},
      {nodeShowing(scene, "login_title_1"), {.at = screen.point(0.5, 0.125)}},
  };
  for (const auto& [node, placed] : expected) {
    // A node that is not found comes back as null, so the test has to stop before the comparison
    // dereferences it.
    ASSERT_TRUE(node);
    EXPECT_EQ(Placed::of(*node), placed) << node->describe().picture << node->describe().text;
  }
  EXPECT_EQ(holder.scale(), 1.5);
  EXPECT_EQ(nodeShowing(scene, "login_title_1")->scale(), 2);
}

TEST_F(LoginTest, AGuestChoosesAPictureAndAName) {
  waitForLoginButtons();
  EXPECT_EQ(clicksOf([&] { player().tap("LOGIN AS GUEST"); }), 1);
  player().wait(0.4s);
  engine::Node& scene = *engine::director().runningScene();
  engine::Node& frame = *nodeShowing(scene, "profile_displaypic_bg");
  // Without this the later check would prove nothing, as a frame already at rest has no actions to
  // stop.
  ASSERT_TRUE(frame.hasActions()) << "the frame is still growing in";
  EXPECT_EQ(clicksOf([&] { player().tap(picture("avatar_1.png")); }), 1);
  EXPECT_FALSE(frame.hasActions()) << "a pick stops whatever the frame does";
  player().wait(2s);
  EXPECT_EQ(placesOf("profile_placeholder_bg").size(), 10u);
  player().tap(picture("avatar_7.png"));
  player().tap(picture("avatar_3.png"));
  player().wait(1.5s);
  // Two avatars were tapped one after the other, and only the last one keeps the tick.
  EXPECT_EQ(placesOf("_tick").size(), 1u);
  EXPECT_TRUE(shows(picture("continue_button_disabled")));

  player().tap("ENTER NAME");
  player().type(" ");
  player().tap(picture("continue_button"));
  player().see("Enter a valid name to proceed", 1s);
  // A refused name stores nothing, not even the avatar that was validly picked.
  EXPECT_FALSE(settings().has("GuestAvatarImageKey"));
  player().back();
  EXPECT_TRUE(shows(picture("typebox"))) << "the panel and its box are back";

  player().tap(picture("typebox"));
  player().type("Asha ");
  // Pressed in place, so that the chooser is looked at before the login goes on.
  dynamic_cast<engine::MenuItem&>(*nodeShowing("continue_button")->parent()).activate();
  // The search from the scene also covers hidden nodes, so null means the box was taken out and
  // not merely hidden.
  EXPECT_EQ(nodeShowing(scene, "typebox"), nullptr) << "the name box is off the stage";
  // The blank typed after the name is not stored.
  EXPECT_EQ(settings().getString("GuestAvatarNameKey"), "Asha");
  EXPECT_EQ(settings().getString("GuestAvatarImageKey"), "avatar_3.png");
  EXPECT_EQ(settings().getInt("GuestTickParent"), 2);

  player().see("ASHA");
  player().see(picture("mainmenu_facebook_button"));
  player().wait(2s);
  EXPECT_FALSE(shows(picture("challenge_button")));
}

TEST_F(LoginTest, TheChooserRestoresTheLastChoiceAndBackClosesOnlyIt) {
  storeChoice(4);
  openChooser();
  EXPECT_TRUE(shows("Mira"));
  // The round mask cuts the avatar a little unevenly, so its middle lies within a fraction of a point of the tick's.
  const engine::Vec2 tick = placesOf("_tick").at(0);
  // The name may match more than one shown picture, so it is enough that one of them lies under
  // the tick.
  EXPECT_THAT(placesOf("avatar_5.png"),
              testing::Contains(testing::Truly([tick](engine::Vec2 at) { return (at - tick).length() < 0.5f; })));

  player().back();
  EXPECT_TRUE(shows("LOGIN AS GUEST"));
  EXPECT_FALSE(shows("quit"));
}

TEST_F(LoginTest, AStoredIndexThatNamesNoAvatarIsNoChoice) {
  // There are ten avatars with indices 0 to 9, so these are the first value past each end. The
  // stored picture name is valid both times and must not bring the tick back.
  for (const int index : {10, -1}) {
    storeChoice(index);
    openChooser();
    EXPECT_TRUE(shows(picture("selectyouravatar.png")));
    EXPECT_FALSE(shows(picture("_tick")));
    player().back();
  }
}

}  // namespace
}  // namespace screens_test
