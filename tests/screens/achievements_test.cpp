#include "screens/main_menu_scene.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

constexpr const char* kClaim = "vyn:iq:claimachievement";

class AchievementsTest : public ScreenTest {
 protected:
  static void receiveList(const std::string& status) {
    shell().OnGetAchievementListSuccess(
        {{{.id = "1",
           .name = "Climber",
           .status = "inprogress",
           .progress_numerator = "3",
           .progress_denominator = "40"},
          {.id = "2", .name = "Broken", .status = "inprogress", .progress_numerator = "3", .progress_denominator = "0"},
          {.id = "7", .name = "The luckiest of them all", .reward = "500", .status = status, .share_reward = "50"}}});
  }
  void open(const std::string& status) {
    receiveList(status);
    player().tap(picture("achievement_button"));
  }
};

TEST_F(AchievementsTest, AClaimShowsAtOnceAndARefusalTakesItBack) {
  reachMenuAsGuest();
  settings().setInt("Unread Achievement Count", 2);
  engine::director().content<MainMenuScene>()->setAchievementNotification(true);
  EXPECT_EQ(countOf("2"), 1);
  open("unlocked");
  EXPECT_EQ(settings().getInt("Unread Achievement Count"), 0);
  EXPECT_TRUE(shows("3/40"));
  EXPECT_EQ(placesOf("progressbar_placeholder").size(), 1u);

  receiveList("unlocked");  // A second list replaces the one that the screen was given.
  const auto place = placesOf("claimit_button");
  player().tap("CLAIM");
  EXPECT_EQ(sent(kClaim, "id"), "7");
  player().see("Achievement Claimed\n500 Coins Credited", 1s);
  player().back();
  EXPECT_EQ(placesOf("fbshare_button"), place);
  player().tap("SHARE");
  player().see("Login via Facebook to share Achievement", 1s);
  shell().removePopupOneBtn();

  wire.reply(wire.request(kClaim), "<error xmlns='vyn:iq:claimachievement'>Not yet</error>", "error");
  player().see("Not yet", 1s);
  player().gone("Not yet", 3.2s);
  EXPECT_EQ(placesOf("claimit_button"), place);
  player().back();
  EXPECT_FALSE(shows(picture("alert_badge")));
}

TEST_F(AchievementsTest, LargeFiguresStayInsideTheirBar) {
  reachMenuAsGuest();
  shell().OnGetAchievementListSuccess({{{.id = "1",
                                         .name = "Climber",
                                         .status = "inprogress",
                                         .progress_numerator = "123456",
                                         .progress_denominator = "1000000"}}});
  player().tap(picture("achievement_button"));
  engine::Rect glass, figures;
  for (const host::ShownNode& node : host::shownNodes()) {
    if (node.picture.find("progressbar_glass") != std::string::npos) glass = node.bounds;
    if (node.text == "123456/1000000") figures = node.bounds;
  }
  ASSERT_GT(figures.size.width, 0);
  EXPECT_GE(figures.left(), glass.left());
  EXPECT_LE(figures.right(), glass.right());
}

TEST_F(AchievementsTest, OnlyAShareThatSucceedsIsReported) {
  constexpr const char* kShare = "vyn:iq:shareachievement";
  reachMenuSocially();
  open("claimed");
  standIns().fail("UserFacebook.share");
  player().tap("SHARE");
  player().see("Achievement not shared to facebook", 2s);
  player().gone("Achievement not shared to facebook", 3.2s);
  EXPECT_THAT(wire.requests(kShare), testing::IsEmpty());

  standIns().repair("UserFacebook.share");
  player().tap("SHARE");
  player().see("Achievement Shared to Facebook\n50 Coins credited", 2s);
  EXPECT_EQ(sent(kShare, "id"), "7");
  EXPECT_TRUE(shows(picture("achievement_completed.png")));
  EXPECT_THAT(testing::PrintToString(standIns().calls("UserFacebook.share")),
              testing::HasSubstr("THE LUCKIEST OF T.."));
}

}  // namespace
}  // namespace screens_test
