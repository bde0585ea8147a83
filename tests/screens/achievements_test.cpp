/*
 * Drives the achievements screen from the main menu: a list is pushed through the shell, the
 * screen is opened by its button, and taps are checked against what is shown and what is sent. The
 * claim test follows a claim from its immediate display to the server's refusal, the share test a
 * failed and then a successful share. The layout test measures where figures, rewards and names
 * stand.
 */
#include "screens/main_menu_scene.h"
#include "services/game_helper.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

constexpr const char* kClaim = "vyn:iq:claimachievement";

class AchievementsTest : public ScreenTest {
 protected:
  // Covers three kinds of row: progress of 3 out of 40, progress with a denominator of zero, and
  // achievement 7, whose status the test chooses. Its long name is there for the shortened share
  // text.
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
  // The list has to arrive before the tap, so that the screen opens with it.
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
  // Opening the screen marks everything as read, so the count falls from 2 to 0.
  EXPECT_EQ(settings().getInt("Unread Achievement Count"), 0);
  EXPECT_TRUE(shows("3/40"));
  // Two rows are in progress, but the one with the zero denominator gets no bar.
  EXPECT_EQ(placesOf("progressbar_placeholder").size(), 1u);

  receiveList("unlocked");  // A second list replaces the one that the screen was given.
  // Remembered to show that the share button takes exactly this place and that the claim button
  // later returns to it.
  const auto place = placesOf("claimit_button");
  player().tap("CLAIM");
  EXPECT_EQ(sent(kClaim, "id"), "7");
  player().see("Achievement Claimed\n500 Coins Credited", 1s);
  player().back();
  EXPECT_EQ(placesOf("fbshare_button"), place);
  player().tap("SHARE");
  player().see("Login via Facebook to share Achievement", 1s);
  shell().removePopupOneBtn();

  // The refusal arrives only now, after the screen has already shown the claim as done. Its text
  // goes to the player and the row becomes claimable again.
  wire.reply(wire.request(kClaim), "<error xmlns='vyn:iq:claimachievement'>Not yet</error>", "error");
  player().see("Not yet", 1s);
  player().gone("Not yet", 3.2s);
  EXPECT_EQ(placesOf("claimit_button"), place);
  player().back();
  // The count was cleared on opening, so the menu must come back without its badge.
  EXPECT_FALSE(shows(picture("alert_badge")));
}

// Large figures and rewards run over their bar and their coin at their full size.
TEST_F(AchievementsTest, FiguresRewardsAndNamesStandAtTheirPlacesAtTheirSize) {
  reachMenuAsGuest();
  shell().OnGetAchievementListSuccess({{{.id = "1",
                                         .name = "Climber",
                                         .status = "inprogress",
                                         .progress_numerator = "123456",
                                         .progress_denominator = "1000000"},
                                        {.id = "2", .name = "Welcome", .reward = "12345", .status = "unlocked"}}});
  player().tap(picture("achievement_button"));
  const engine::Rect glass = boundsOf("progressbar_glass", true);
  const engine::Rect figures = boundsOf("123456/1000000");
  // The right edge is held 10 inside the bar, so longer figures grow to the left. Comparing the
  // width with the natural size at 25 shows that they are not shrunk to fit.
  EXPECT_NEAR(figures.right(), glass.right() - 10, 0.5);
  EXPECT_NEAR(figures.centre().y, glass.bottom() - 18, 0.5);
  EXPECT_NEAR(figures.size.width, naturalSize("123456/1000000", 25).width, 0.5);

  // Formatted by the game's own helper, so the test does not fix how 12345 is shortened.
  const std::string reward = GameHelper::getChipsInShortFormat(12345);
  const engine::Rect claim = boundsOf("claimit_button", true);
  const struct {
    std::string target;
    bool isPicture;
    // Offset from the middle of the claim button, with y pointing up: the caption lies 10 above
    // it, the reward 12 below.
    engine::Vec2 fromMiddle;
  } kOnClaim[] = {{"CLAIM", false, {0, 10}}, {reward, false, {10, -12}}, {"leaderboard_coin", true, {-25, -10}}};
  for (const auto& [target, isPicture, fromMiddle] : kOnClaim) {
    const engine::Vec2 at = boundsOf(target, isPicture).centre() - claim.centre();
    EXPECT_NEAR(at.x, fromMiddle.x, 0.5) << target;
    EXPECT_NEAR(at.y, fromMiddle.y, 0.5) << target;
  }
  EXPECT_NEAR(boundsOf(reward).size.width, naturalSize(reward, 25).width, 0.5);

  const engine::Rect row = boundsOf("store_content_placeholder", true);
  for (const char* text : {"CLIMBER", "WELCOME"}) EXPECT_NEAR(boundsOf(text).left(), row.left() + 85, 0.5) << text;
}

TEST_F(AchievementsTest, OnlyAShareThatSucceedsIsReported) {
  constexpr const char* kShare = "vyn:iq:shareachievement";
  reachMenuSocially();
  open("claimed");
  standIns().fail("UserFacebook.share");
  player().tap("SHARE");
  player().see("Achievement not shared to facebook", 2s);
  player().gone("Achievement not shared to facebook", 3.2s);
  // A failed share must not reach the server, since the successful one below brings 50 coins.
  EXPECT_THAT(wire.requests(kShare), testing::IsEmpty());

  standIns().repair("UserFacebook.share");
  player().tap("SHARE");
  player().see("Achievement Shared to Facebook\n50 Coins credited", 2s);
  EXPECT_EQ(sent(kShare, "id"), "7");
  EXPECT_TRUE(shows(picture("achievement_completed.png")));
  // The shared name is in capitals and cut after 17 characters, with two dots added.
  EXPECT_THAT(testing::PrintToString(standIns().calls("UserFacebook.share")),
              testing::HasSubstr("THE LUCKIEST OF T.."));
}

}  // namespace
}  // namespace screens_test
