/*
 * Drives the leaderboard screen as a player would, by taps and drags in a running lobby, and reads
 * back what is shown. Each test hands its result lists to the shell before it opens the screen or
 * tab that shows them. Shown texts and picture bounds answer most questions; for scale, drawing
 * order and whether a row was rebuilt the tests go to the nodes themselves. Together they follow a
 * pick from its row to the panel's count and on to the challenge, the switch between FRIENDS and
 * GLOBAL, the layout, and a board of a thousand rows.
 */
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/files.h"
#include "engine/menu.h"
#include "engine/table_view.h"
#include "engine/texture.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class LeaderboardTest : public ScreenTest {
 protected:
  static std::string asset(const std::string& name) {
    std::optional<std::string> bytes = engine::files::read(name);
    if (!bytes) throw std::runtime_error("no asset " + name);
    // The explicit move matters: the string sits inside the optional, so a plain return of *bytes
    // would copy the whole picture.
    return std::move(*bytes);
  }
  void SetUp() override {
    reachMenuSocially();
    shell().OnPlayerUpdateMoneyReceived(wallet());
    web.serve("/ravi", asset("avatar_2.png"));
    web.serve("/mira", asset("avatar_1.png"));
  }
  // The picture's address ends in the name itself, so row("ravi") asks for the /ravi that SetUp
  // serves. Other names get an address for which the fixture serves nothing.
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
  // Two rows are shown but only one challenge button: the player's own row has none. That row also
  // shows the wallet's 5,000, not the 77 it was given.
  EXPECT_EQ(placesOf("leaderboard_challenge").size(), 1u);

  player().tap("RAVI");
  // The panel's count tells the state of the pick: the first tap takes it off 0, and the second
  // tap on the same row undoes the pick and brings 0 back. CHALLENGE is therefore pressed with
  // nobody picked.
  EXPECT_EQ(countOf("0"), 0);
  player().tap("RAVI");
  EXPECT_EQ(countOf("0"), 1);
  player().tap("CHALLENGE");
  player().see("Atleast select 1 Player for Challenge", 1s);
  player().back();

  // The menu was reached with two tutorial flags already set, yet the first challenge still shows
  // the page. Closing it leads on to the picker, and the second challenge further down goes there
  // directly.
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

// A rank stands at a share of its badge, at its size however long; on the local player's row above the list a little
// further right than on the rows of the list.
TEST_F(LeaderboardTest, EachRankStandsAtItsShareOfItsBadge) {
  LeaderInfoStruct ravi = row("ravi");
  ravi.rank = "123456";
  open({ravi, {.rank = "7", .user = shell().getMyBareJid(), .name = "Myself", .money = "77"}});
  // From the top of the screen down.
  const auto sharesOf = [](const std::string& rank, const std::string& badge) {
    // Keyed by height in descending order, so the shares come out from the top of the screen down.
    // Two labels at exactly the same height would share one entry.
    std::map<float, engine::Vec2, std::greater<>> shares;
    for (const host::ShownNode& label : host::shownNodes()) {
      if (label.text != rank) continue;
      EXPECT_NEAR(label.bounds.size.width, naturalSize(rank, 32).width, 0.5) << rank;
      for (const host::ShownNode& node : host::shownNodes()) {
        // A label belongs to the badge whose bounds hold its centre. On a badge that starts at 100
        // and is 80 wide, a label centred at 130 has the share (130 - 100) / 80 = 0.375.
        if (node.picture.find(badge) == std::string::npos || !node.bounds.contains(label.bounds.centre())) continue;
        shares[label.bounds.centre().y] = {(label.bounds.centre().x - node.bounds.left()) / node.bounds.size.width,
                                           (label.bounds.centre().y - node.bounds.bottom()) / node.bounds.size.height};
      }
    }
    std::vector<engine::Vec2> result;
    result.reserve(shares.size());
    for (const auto& [y, share] : shares) result.push_back(share);
    return result;
  };
  const auto near = [](double x, double y) {
    return testing::AllOf(testing::Field(&engine::Vec2::x, testing::FloatNear(x, 0.01)),
                          testing::Field(&engine::Vec2::y, testing::FloatNear(y, 0.01)));
  };
  // ElementsAre with one matcher also demands that the rank stands on exactly one such badge.
  EXPECT_THAT(sharesOf("123456", "leaderboard_rank.png"), testing::ElementsAre(near(0.375, 0.61)));
  EXPECT_THAT(sharesOf("7", "leaderboard_ownrank.png"), testing::ElementsAre(near(0.41, 0.61)));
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
  // The count is back at 0 although RAVI was picked before the switch, so returning to FRIENDS
  // does not revive the pick.
  EXPECT_EQ(countOf("0"), 1);
  EXPECT_FALSE(shows(picture("leaderboard_select")));
}

// The panel lies under the list, and CHALLENGE is its picture's size, with the smaller face in its lower left.
TEST_F(LeaderboardTest, ThePanelLiesUnderTheListWithChallengeAtItsShoulder) {
  open({row("ravi")});
  engine::Node& panel = *nodeShowing("friendselected_placeholder");
  engine::Node& screen = *panel.parent();
  // The label's parent is the button's face and the face's parent is the menu item, so two steps
  // up reach the item.
  auto& item = dynamic_cast<engine::MenuItem&>(*nodeShowing(panel, "CHALLENGE")->parent()->parent());
  const engine::Size button = engine::pictureSize(ui::picture::kLargeButton);

  // Fields left out keep the defaults of Placed: no font size, place (0, 0), centre anchor and z
  // 0. They are compared as well, so a changed z fails here too.
  const std::pair<engine::Node*, Placed> expected[] = {
      {&panel, {.at = engine::visibleSize().point(0.35, 0.05)}},
      {&item, {.at = {panel.width() - 10, 0.75f * panel.height()}, .anchor = engine::anchor::kLeft}},
      {item.normalFace(), {.anchor = engine::anchor::kBottomLeft}},
      {nodeShowing(*item.normalFace(), "CHALLENGE"), {.points = 28, .at = button.centre()}},
      {nodeShowing(*item.pressedFace(), "CHALLENGE"), {.points = 26, .at = button.centre()}},
  };
  for (const auto& [node, placed] : expected) EXPECT_EQ(Placed::of(*node), placed) << node->describe().text;
  // The item keeps the picture's full size while its faces are drawn at 0.7 and 0.755, so the area
  // it takes up is larger than what is seen.
  EXPECT_EQ(item.size(), button);
  EXPECT_EQ(item.normalFace()->scale(), 0.7f);
  EXPECT_EQ(item.pressedFace()->scale(), 0.755f);
  for (engine::Node* face : {item.normalFace(), item.pressedFace()}) {
    EXPECT_EQ(dynamic_cast<engine::Label&>(*nodeShowing(*face, "CHALLENGE")).color(), engine::color::kWhite);
  }

  // Children stand in drawing order, so the panel coming before the list means that the list is
  // drawn over it.
  std::vector<std::string> order;
  for (engine::Node* node : screen.children()) {
    if (node == &panel) order.push_back("panel");
    if (dynamic_cast<engine::TableView*>(node)) order.push_back("list");
  }
  EXPECT_THAT(order, testing::ElementsAre("panel", "list"));
}

// A pick changes only its own row: nothing is built again, and the count goes on from what the panel shows.
TEST_F(LeaderboardTest, APickTurnsOnlyItsButtonAndCountsOnFromThePanel) {
  open({row("ravi"), row("mira")});
  // The weak handle turns false once its label is destroyed, which is how a rebuilt row would show
  // even if it looked the same.
  const engine::Weak<> name = nodeShowing("RAVI");
  // Writing 4 by hand separates the panel's figure from the number of rows really picked. A count
  // taken from the picks would give 1 after the tap, not 5.
  dynamic_cast<engine::Label&>(*nodeShowing("0")).setString("4");
  player().tap("RAVI");
  EXPECT_TRUE(name);
  EXPECT_EQ(countOf("5"), 1);
  EXPECT_EQ(placesOf("leaderboard_select").size(), 1u);
  player().tap("RAVI");
  EXPECT_TRUE(name);
  EXPECT_EQ(countOf("4"), 1);
  EXPECT_EQ(placesOf("leaderboard_challenge_button").size(), 2u);
}

// Until a row of the FRIENDS list has been built, the GLOBAL list is a row's picture and 20 taller than that list.
TEST_F(LeaderboardTest, TheGlobalListGrowsByARowPictureWhenNoFriendWasShown) {
  shell().OnGetGlobalLeaderBoardSuccess({row("mira")});
  open({{.rank = "2", .user = shell().getMyBareJid(), .name = "Myself", .money = "77"}});
  engine::Node& scene = *engine::director().runningScene();
  auto& list = *nodeShowing(scene, "friendselected_placeholder")->parent()->child<engine::TableView>();
  const float friendsHeight = list.height();
  player().tap("GLOBAL");
  player().see("MIRA", 1s);
  // With + 20 - 15 the list ends up 5 taller than the old height plus the row picture.
  EXPECT_FLOAT_EQ(list.height(),
                  friendsHeight +
                      engine::pictureSize("Leaderboard_screen/VynLorba_leaderboard_content_placeholder.png").height +
                      20 - 15);
}

TEST_F(LeaderboardTest, ALongBoardBuildsOnlyTheRowsInViewAndOutlivesItsDownloads) {
  std::vector<LeaderInfoStruct> rows;
  // The numbers run from 1000 to 1999, so there are a thousand rows, all with names of equal
  // length. If each were built, the nodes would far exceed the limit of 300 below.
  for (int number = 1000; number < 2000; ++number) rows.push_back(row("p" + std::to_string(number)));
  rows[0].image = web.url("/held");
  open(rows);
  player().drag({320, 120}, {320, 700});
  EXPECT_FALSE(shows("P1000"));
  EXPECT_LT(host::countNodes(), 300);

  // The first row's picture is let go only now, right before the screen is left, and the extra
  // second gives a late answer time to reach a row that is gone.
  web.release();
  player().back();
  player().wait(1s);
  EXPECT_TRUE(shows("CLASSIC"));
}

}  // namespace
}  // namespace screens_test
