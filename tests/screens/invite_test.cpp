#include "protocol/table/tasks_manager.h"
#include "session/friend_store.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class InviteTest : public ScreenTest {
 protected:
  static void addFriend(const std::string& name) {
    VYN_Tasks::TasksManager::getInstance().GetFriendStore().AddFriend(
        std::make_shared<CFriend>(name, "id" + name, name + "@live.lorba.test", "online"));
  }
  // An empty consumed message means that the player may still enter a friend's code.
  static void pushInviteInfo(const std::string& code, const std::string& consumed = {}) {
    shell().OnGetInviteInfoSuccess({.inviteIncentive = "2000",
                                    .inviteCode = code,
                                    .facebookDeepLink = "https://link",
                                    .consumedMessage = consumed});
  }
  // Taps 60 above the middle of the name, where the friend's picture is.
  void pick(const char* name) { player().tapAt(player().see(name, 1s).bounds.centre() + engine::Vec2{0, 60}); }
};

TEST_F(InviteTest, AGuestSharesTheCodeButCannotChallenge) {
  reachMenuAsGuest();
  pushInviteInfo("abc");
  player().tap(picture("invite_button"));
  EXPECT_THAT(host::shownTexts(), testing::IsSupersetOf({"abc", "2,000 coins"}));
  // Pushes that arrive while the screen is open: a new code replaces the old one, and an empty
  // code leaves "xyz" standing.
  pushInviteInfo("xyz");
  pushInviteInfo("");
  EXPECT_THAT(host::shownTexts(), testing::IsSupersetOf({"xyz", "2,000"}));

  const std::pair<host::Target, const char*> prompts[] = {
      {"CHALLENGE", "Login via Facebook to Challenge Friends"},
      {picture("virality_facebook"), "Login via Facebook to Invite Friends"},
      {"HAVE FRIEND'S CODE", "You and Your Friend \n will get\n2,000\nCOINS"}};
  // Each prompt is removed again, so that it does not cover the next button.
  for (const auto& [button, prompt] : prompts) {
    player().tap(button);
    player().see(prompt, 1s);
    shell().removePopupOneBtn();
  }

  standIns().answer("ShareVia.share");  // The share sheet stays open.
  // The second press comes while the sheet is still open and must not open another. Only
  // onShareClosed makes the button work again, so the third press brings the total to two calls.
  for (int press = 0; press < 2; ++press) player().tap(picture("share_button"));
  EXPECT_EQ(standIns().calls("ShareVia.share").size(), 1u);
  shell().onShareClosed();
  player().tap(picture("share_button"));
  EXPECT_EQ(standIns().calls("ShareVia.share").size(), 2u);

  player().back();
  // With a consumed message the screen shows that text in capitals instead of the button for
  // entering a code.
  pushInviteInfo("abc", "code used");
  player().tap(picture("invite_button"));
  EXPECT_TRUE(shows("CODE USED"));
  EXPECT_FALSE(shows("HAVE FRIEND'S CODE"));
}

TEST_F(InviteTest, WithoutFriendsTheInviteTabStays) {
  reachMenuSocially();
  pushInviteInfo("abc");
  // Without friends the tap only brings a message, and the Facebook button of the invite tab can
  // still be pressed afterwards.
  player().tap(picture("challenge_button"));
  player().see("Oops! You don't have any friend to challenge.", 1s);
  player().back();

  standIns().fail("UserFacebook.appInvite");
  player().tap(picture("virality_facebook"));
  player().see("Invite fail via Facebook", 2s);
}

TEST_F(InviteTest, PickedFriendsGoToThePickerWhoseBackReturnsHere) {
  reachMenuSocially();
  shell().OnPlayerUpdateMoneyReceived(wallet());
  for (const char* name : {"ravi", "ramachandran", "mira"}) addFriend(name);
  shell().showInviteLayer("challenge");
  // The second pick undoes the first, so SEND finds nobody chosen.
  pick("MIRA");
  pick("MIRA");
  player().tap("SEND");
  player().see("Atleast select 1 Player", 1s);
  player().back();

  player().tap("SEARCH");
  // "RAx" matches nobody. Without its last letter the search finds all three names, since it
  // ignores case and also looks inside a name, as in "mira".
  player().type("RAx");
  EXPECT_TRUE(shows("SORRY ! NO RESULT FOUND."));
  EXPECT_FALSE(shows("SEND"));
  engine::director().input().editKey(engine::Key::kBackspace);
  player().tap("SELECT ALL", 1s);
  EXPECT_EQ(placesOf("_tick").size(), 3u) << "the search now reads RA";
  // Takes one of the three selected friends out again. Names are shown shortened, here to eight
  // letters and two dots.
  pick("RAMACHAN..");
  player().tap("SEND");
  ASSERT_NE(shell().getChallengeToFriends(), nullptr);
  // The addresses come in alphabetical order, although ravi was added before mira.
  EXPECT_THAT(*shell().getChallengeToFriends(), testing::ElementsAre("mira@live.lorba.test", "ravi@live.lorba.test"));
  EXPECT_TRUE(shows(picture("next_button")));

  player().back();
  EXPECT_TRUE(shows("SHARE CODE:"));
}

// The friend's-code caption sits below its button's middle, the CHALLENGE tabs lie above the rest of the bar, and a
// pick's tick is drawn large and in front on the friend's picture.
TEST_F(InviteTest, TheCodeButtonTheTabsAndTheTickStandAtTheirPlaces) {
  reachMenuSocially();
  addFriend("mira");
  shell().showInviteLayer("invite");
  const engine::Rect button = boundsOf("rateus_ratenow_button", true);
  const engine::Rect caption = boundsOf("HAVE FRIEND'S CODE ENTER HERE");
  EXPECT_NEAR(caption.centre().x, button.centre().x, 0.5);
  // With y pointing up, 0.4 of the height from the bottom is a tenth of the height below the
  // middle.
  EXPECT_NEAR(caption.centre().y, button.bottom() + 0.4f * button.size.height, 0.5);
  const struct {
    const char* tab;
    int z;
  } kTabs[] = {{"INVITE", 0}, {"CHALLENGE", 2}};
  // The order is set on the parent of the node found. The share buttons lie at 1, between the two
  // tabs.
  for (const auto& [tab, z] : kTabs) EXPECT_EQ(nodeShowing(tab)->parent()->z(), z) << tab;
  for (const char* share : {"virality_facebook_button", "virality_whatsapp_button"})
    EXPECT_EQ(nodeShowing(share)->parent()->z(), 1) << share;

  player().tap("CHALLENGE");
  // A weak reference becomes empty when its node is destroyed, so it can tell later whether the
  // pick rebuilt the row.
  const engine::Weak<> name = nodeShowing("MIRA");
  engine::Node* const hiddenTick = nodeShowing(*engine::director().runningScene(), "invitechallenge_tick");
  ASSERT_NE(hiddenTick, nullptr) << "every avatar carries a tick, hidden until it is picked";
  engine::Node& face = *hiddenTick->parent();
  std::vector<std::string> marks;
  for (const engine::Node* mark : face.children()) marks.push_back(mark->describe().picture);
  EXPECT_THAT(marks, testing::ElementsAre(testing::HasSubstr("avatar_overlay"), testing::HasSubstr("_tick")))
      << "the overlay and then the tick wait hidden on every avatar";
  EXPECT_EQ(clicksOf([&] { pick("MIRA"); }), 1);
  EXPECT_TRUE(name) << "a pick marks its avatar and builds nothing again";
  const engine::Node* tick = nodeShowing("invitechallenge_tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(shows(picture("avatar_overlay")));
  EXPECT_FLOAT_EQ(tick->scale(), 2.5f);
  EXPECT_EQ(tick->z(), 4);
  const engine::Node& avatar = *tick->parent();
  // The picture's longer side, after scaling, has to measure 135.
  EXPECT_NEAR(avatar.scale() * std::max(avatar.width(), avatar.height()), 135, 0.5) << "on the avatar, fitted to 135";
}

TEST_F(InviteTest, ALongListBuildsOnlyTheRowsInView) {
  reachMenuSocially();
  // Numbers of four digits keep the names in the same order whether sorted as text or as numbers,
  // so P1000 is the first row.
  for (int number = 1000; number < 2000; ++number) addFriend("p" + std::to_string(number));
  shell().showInviteLayer("challenge");
  const int nodes = host::countNodes();
  player().drag({320, 100}, {320, 650});
  EXPECT_FALSE(shows("P1000"));
  EXPECT_FALSE(shows(picture("_tick")));
  // A thousand friends with even one node each would exceed this limit. The larger count is taken,
  // so rows may not pile up while scrolling either.
  EXPECT_LT(std::max(nodes, host::countNodes()), 400);
}

}  // namespace
}  // namespace screens_test
