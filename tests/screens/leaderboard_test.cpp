#include "engine/files.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class LeaderboardTest : public ScreenTest {
 protected:
  void SetUp() override {
    reachMenuSocially();
    shell().OnPlayerUpdateMoneyReceived(wallet());
    web.serve("/ravi", engine::files::read("avatar_2.png").value());
    web.serve("/mira", engine::files::read("avatar_1.png").value());
  }
  LeaderInfoStruct row(const std::string& name) {
    return {
        .rank = "1", .user = name + "@live.lorba.test", .name = name, .money = "70000", .image = web.url("/" + name)};
  }
  void open(const std::vector<LeaderInfoStruct>& friends) {
    shell().OnGetLeaderBoardSuccess(friends, false);
    player().tap(picture("leaderboard_button"));
  }
};

TEST_F(LeaderboardTest, PickedFriendsAreChallengedAfterTheTutorial) {
  open({row("ravi"), {.rank = "2", .user = shell().getMyBareJid(), .name = "Myself", .money = "77"}});
  EXPECT_THAT(host::shownTexts(), testing::IsSupersetOf({"MYSELF", "5,000", "RAVI", "70,000"}));
  EXPECT_EQ(placesOf("leaderboard_challenge").size(), 1u);

  player().tap("RAVI");
  EXPECT_EQ(countOf("0"), 0);
  player().tap("RAVI");
  EXPECT_EQ(countOf("0"), 1);
  player().tap("CHALLENGE");
  player().see("Atleast select 1 Player for Challenge", 1s);
  player().back();

  player().tap("RAVI");
  player().tap("CHALLENGE");
  EXPECT_TRUE(shows("CLASSIC MODE TUTORIAL"));
  player().back();
  EXPECT_TRUE(shows("BOOT AMOUNT:"));
  EXPECT_THAT(*shell().getChallengeToFriends(), testing::ElementsAre("ravi@live.lorba.test"));

  player().back();
  player().tap("RAVI", 1s);
  player().tap("CHALLENGE");
  EXPECT_TRUE(shows("BOOT AMOUNT:"));
}

TEST_F(LeaderboardTest, ASwitchDropsThePicksAndTheNewRowsGetTheirPictures) {
  shell().OnGetGlobalLeaderBoardSuccess({row("mira")});
  open({row("ravi")});
  player().tap("RAVI");
  player().tap("GLOBAL");
  player().see(picture("downloaded"), 20s);
  player().tap("MIRA");
  EXPECT_FALSE(shows("CHALLENGE"));
  EXPECT_FALSE(shows(picture("leaderboard_select")));

  player().tap("FRIENDS");
  EXPECT_EQ(countOf("0"), 1);
  EXPECT_FALSE(shows(picture("leaderboard_select")));
}

TEST_F(LeaderboardTest, ALongBoardBuildsOnlyTheRowsInViewAndOutlivesItsDownloads) {
  std::vector<LeaderInfoStruct> rows;
  for (int number = 1000; number < 2000; ++number) rows.push_back(row("p" + std::to_string(number)));
  rows[0].image = web.url("/held");
  open(rows);
  player().drag({320, 120}, {320, 700});
  EXPECT_FALSE(shows("P1000"));
  EXPECT_LT(host::countNodes(), 300);

  web.release();
  player().back();
  player().wait(1s);
  EXPECT_TRUE(shows("CLASSIC"));
}

}  // namespace
}  // namespace screens_test
