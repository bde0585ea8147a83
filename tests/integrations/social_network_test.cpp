/*
 * Covers the Facebook bridge: login and permissions, the third-party id, invitations, shares, app
 * requests and the gathering of friends. Calls go out to two faked Java plugins, and answers come
 * back after settle or are fed in through onActionResult or reportAnswer. Callbacks write to lists
 * that the tests compare in order, which shows how long the bridge keeps a callback as well as
 * what it passes on.
 */
#include "integrations/facebook_handler.h"
#include "plugin/social_agent.h"
#include "session/friend.h"
#include "tests/integrations/bridge_fixture.h"

namespace {

using support::settle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct SocialNetwork : BridgeFixture {
  static FacebookHandler& bridge() { return FacebookHandler::getInstance(); }

  // The callback writes to this fixture's results, so it must not be called after the fixture is
  // gone.
  auto record() {
    return [this](bool success) { results.push_back(success); };
  }

  std::vector<bool> results;
};

TEST_F(SocialNetwork, ALoginGoesToTheAgentUnlessTheSessionHasEveryPermission) {
  bridge().login("public_profile,email", record());
  EXPECT_THAT(results, IsEmpty());
  settle();
  // The session already has this permission, so the answer comes within the call, with no settle
  // and no second trip to the agent. Asking for user_friends below does need the agent again.
  bridge().login("email", record());
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(java.calls("SocialAgent.login").size(), 1u);
  bridge().login("email,user_friends", record());
  EXPECT_EQ(java.calls("SocialAgent.login").size(), 2u);

  const std::string token = bridge().getAccessToken();
  const std::string user = bridge().getUserId();
  bridge().logout();
  EXPECT_FALSE(FacebookHandler::isLoggedIn());
  // Puts the session back from the stored id and token, without a login.
  bridge().restoreSession(user, token);
  EXPECT_EQ(bridge().getAccessToken(), token);
  EXPECT_THAT(log.text(), Not(HasSubstr(token)));
}

TEST_F(SocialNetwork, ALoginThatIsRefusedOrFindsNoAgentFails) {
  java.fail("SocialAgent.login");
  bridge().login("email", record());
  settle();
  java.remove("SocialAgent");
  bridge().login("email", record());
  settle();
  EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(SocialNetwork, TheThirdPartyIdFollowsTheLoginAndIsEscapedTheSameEachTime) {
  // Leaves the request without a result, so the test can hold back the id and show that the login
  // alone does not complete the callback.
  java.answer("UserFacebook.fetchThirdPartyId");
  bridge().loginWithThirdPartyId("email", record());
  settle();
  EXPECT_THAT(results, IsEmpty());
  bridge().onActionResult(10, "AbC_d");
  EXPECT_THAT(results, ElementsAre(true));
  // A capital becomes an underscore and its small letter, and an underscore is doubled: A, b, C,
  // _, d give _a, b, _c, __, d. Reading it twice shows that the escaped form is not escaped again.
  EXPECT_EQ(bridge().getThirdPartyId(), "_ab_c__d");
  EXPECT_EQ(bridge().getThirdPartyId(), "_ab_c__d");
  bridge().logout();
  EXPECT_EQ(bridge().getThirdPartyId(), "");
}

TEST_F(SocialNetwork, AnInvitationNamesItsRequestAndItsFriends) {
  std::vector<Invite> invites;
  bridge().inviteFriend("Play!", std::vector<std::string>{"u1", "u2"},
                        [&](const Invite& sent) { invites.push_back(sent); });
  settle();
  // The callback stays in place after the first invitation and hears these two as well. Code 3
  // reports success, but without a request id it is passed on as an error; code 4 brings its own
  // message.
  bridge().onActionResult(3, "");
  bridge().onActionResult(4, "No way");

  EXPECT_EQ(java.calls("UserFacebook.inviteFriend"), (Calls{{"Play!", "u1,u2"}}));
  EXPECT_THAT(invites, ElementsAre(testing::FieldsAre(false, "", "request1", ElementsAre("u1", "u2")),
                                   testing::FieldsAre(true, "Invite success but request id is null", "", IsEmpty()),
                                   testing::FieldsAre(true, "No way", "", IsEmpty())));
}

TEST_F(SocialNetwork, OnlyASuccessfulShareDropsItsCallback) {
  java.fail("UserFacebook.share");
  bridge().share("title", "text", "link", record());
  settle();
  // The failure above kept the callback, so this success still reaches it. The success drops it,
  // and the second one finds nobody to tell.
  bridge().onActionResult(5, "");
  bridge().onActionResult(5, "");
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SocialNetwork, WithoutThePluginNothingIsStoredOrGranted) {
  java.remove("UserFacebook");
  bridge().appRequest(record(), "link", "");
  // The callback was not kept when the plugin was missing, so this result has nobody to go to.
  bridge().onActionResult(8, "");
  EXPECT_THAT(results, IsEmpty());
  EXPECT_FALSE(bridge().isPermissionGranted("email"));
  EXPECT_THAT(log.text(), HasSubstr("FacebookHandler: not able to initiate protocolUser"));
}

TEST_F(SocialNetwork, FriendsAreGatheredOverThePagesWhateverTheirShape) {
  java.answer("SocialAgent.graphRequest");
  std::vector<std::string> friends;
  bridge().getInvitableFriends([&](const std::vector<CFriend>& all) {
    for (const CFriend& one : all)
      friends.push_back(one.GetFriendName() + '|' + one.GetFriendId() + '|' + one.getImageLink());
  });
  // The first page has an entry that is no object, which is skipped. The second has a name and
  // picture of the wrong type, which gives a friend with empty fields. The third cannot be parsed
  // and ends the gathering, with the friends found so far still delivered.
  for (
      const char* page : {
          R"({"data":[{"name":"A","id":"1","picture":{"data":{"url":"u"}}},7],"paging":{"next":"n","cursors":{"after":"c1"}}})",
          R"({"data":[{"name":5,"picture":[]}],"paging":{"next":"n","cursors":{"after":"c2"}}})",
          "not JSON",
      }) {
    // Each page brings a new request, so the id to answer is taken from the latest call.
    plugin::social_agent::reportAnswer(std::get<int>(java.calls("SocialAgent.graphRequest").back()[0]), 0, page);
    settle();
  }
  EXPECT_THAT(friends, ElementsAre("A|1|u", "||"));
  // The last request continues from the second page's cursor.
  EXPECT_THAT(java.calls("SocialAgent.graphRequest").back(),
              ElementsAre(testing::_, java::Value("/me/invitable_friends"), java::Value("GET"),
                          java::Value(java::TextMap{{"after", "c2"}, {"limit", "1000"}})));
}

TEST(CommaSplit, KeepsEmptyFieldsButNoneAtTheEnd) {
  // An empty field between commas counts, but the one after a final comma does not.
  EXPECT_THAT(getVectorFromCommaSeperatedString("a,,b,"), ElementsAre("a", "", "b"));
  EXPECT_THAT(getVectorFromCommaSeperatedString(""), IsEmpty());
}

}  // namespace
