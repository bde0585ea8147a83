#include "records/leaderboard_records.h"
#include "tests/session/session_fixture.h"

namespace {

FriendPtr add(CFriendStore& store, const char* name, const char* id, const char* jid, const char* status = "offline") {
  return store.AddFriend(std::make_shared<CFriend>(name, id, jid, status));
}

std::string names(const FriendList& friends) {
  std::string all;
  for (const FriendPtr& each : friends) all += each->GetFriendName() + ' ';
  return all;
}

TEST(FriendStore, ListsOnlineFriendsThenPlayersThenTheRestEachByBytes) {
  CFriendStore store;
  const FriendPtr local = add(store, "Abe", "1", "");
  add(store, "bob", "2", "2@d");
  add(store, "Joanna", "3", "3@d");
  add(store, "Ann", "4", "4@d");
  add(store, "Zed", "5", "", "online");
  store.AddFriend(std::make_shared<CurrentUser>("Me", "6", "6@d", ""));

  EXPECT_EQ(names(store.GetFriendList()), "Zed Ann Joanna bob Abe ");
  EXPECT_EQ(names(store.GetFriendListContainingString("ANN")), "Ann Joanna ");
  local->setStatus("online");
  store.RemoveFriend("2@d/phone");
  store.RemoveFriend("");
  EXPECT_EQ(names(store.GetFriendsLeaderBoard()), "Abe Zed Ann Joanna Me ");
  EXPECT_EQ(store.GetFriendByJabberId(""), nullptr);
}

TEST(FriendStore, MergesWhatIsKnownOfOnePerson) {
  CFriendStore store;
  const FriendPtr byId = add(store, "Ann", "1", "");
  byId->setMoney(5);
  EXPECT_EQ(add(store, "Annie", "1", "a@d", "online"), byId);
  EXPECT_EQ(byId->GetFriendName(), "Ann");
  EXPECT_EQ(byId->GetJid().str(), "a@d");
  EXPECT_TRUE(byId->isOnline());
  EXPECT_EQ(byId->money(), 0);

  const FriendPtr byJid = add(store, "?", "", "b@d");
  EXPECT_NE(add(store, "Cy", "", "c@d"), byJid) << "two missing ids do not make one person";
  EXPECT_EQ(add(store, "Bob", "2", "b@d/phone"), byJid);
  EXPECT_EQ(store.GetFriend("2"), byJid);
  EXPECT_EQ(names(store.GetFriendList()), "Ann Bob Cy ");
}

using Friends = SessionTest;

TEST_F(Friends, APushFillsTheStoreWithEveryoneButThePlayerUntilTheLogout) {
  const auto entry = [](const std::string& name, const std::string& id, const std::string& status) {
    return "<friend><status>" + status + "</status><name>" + name + "</name><fb_id>" + id + "</fb_id></friend>";
  };
  const auto push = [this](const std::string& entries) {
    server.push("svc", "<query xmlns='zelvo:game:contacts'>" + entries + "</query>");
  };
  std::vector<std::pair<std::size_t, bool>> batches;
  jabber().signals().SignalFriendsInfo.connect(
      [&](const auto& entries, bool end) { batches.emplace_back(entries.size(), end); });
  jabber().LoginFacebook("fb_41234", "token");

  push(entry("Me", "41234", "online") + entry("Ann", "123", "away") + entry("Bob", "7", "away") +
       entry("?", "", "online"));
  EXPECT_EQ(names(jabber().GetFriendList()), "Ann Bob ");
  push(entry("Robert", "7", "online") + "<end/>");
  EXPECT_EQ(names(jabber().GetFriendList()), "Bob Ann ");
  EXPECT_THAT(batches, ElementsAre(std::pair(4u, false), std::pair(1u, true)));

  jabber().DoLogout(true);
  settle();
  EXPECT_THAT(jabber().GetFriendList(), IsEmpty());
}

TEST_F(Friends, ALeaderboardTellsThePlayerFromTheFriends) {
  jabber().GetSettings().user = "me";
  jabber().OnLeaderBoardReceived(
      true, {.rows = {{.user = "me@d", .name = "Me"}, {.user = "a@d", .name = "Ann", .money = "5000000000"}}});
  EXPECT_EQ(names(jabber().GetFriendsLeaderBoard()), "Ann Me ");
  ASSERT_EQ(names(jabber().GetFriendList()), "Ann ");
  EXPECT_EQ(jabber().GetFriendList()[0]->money(), 5'000'000'000);
}

}  // namespace
