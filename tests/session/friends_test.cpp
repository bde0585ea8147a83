/*
 * Checks how the friend store orders, merges, finds and removes people, first with chosen cases
 * and then with long random runs compared against a plain list. Adding a friend returns the person
 * actually stored, which may be an earlier one that took over the newcomer's details, and the
 * tests tell merges by that pointer. The last tests fill the store through the session, from
 * server pushes and a leaderboard.
 */
#include <random>

#include "records/leaderboard_records.h"
#include "tests/session/session_fixture.h"

namespace {

// Returns the stored person, which is not the one made here if the store merged it.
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

  // Zed is online and comes first, then those with an account, then Abe, who has none. Capitals
  // sort before small letters, so bob follows Joanna. The player's own entry is left out here but
  // appears in the leaderboard.
  EXPECT_EQ(names(store.GetFriendList()), "Zed Ann Joanna bob Abe ");
  EXPECT_EQ(names(store.GetFriendListContainingString("ANN")), "Ann Joanna ");
  local->setStatus("online");
  // The resource is ignored, so this removes bob.
  store.RemoveFriend("2@d/phone");
  // An empty address must match nobody, although Abe and Zed were both added without an account.
  store.RemoveFriend("");
  // Abe's status was changed on the object after he was stored, and the list still puts him first.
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
  // The newcomer's money replaces the old amount even when it is 0.
  EXPECT_EQ(byId->money(), 0);

  const FriendPtr byJid = add(store, "?", "", "b@d");
  EXPECT_NE(add(store, "Cy", "", "c@d"), byJid) << "two missing ids do not make one person";
  // The stored person has no id yet, so the account decides, without its resource, and the id and
  // name are filled in.
  EXPECT_EQ(add(store, "Bob", "2", "b@d/phone"), byJid);
  EXPECT_EQ(store.GetFriend("2"), byJid);
  EXPECT_EQ(names(store.GetFriendList()), "Ann Bob Cy ");
}

struct Person {
  std::string name, id, jid, status = "offline";
  std::int64_t money = 0;
  bool isMe = false;
};

FriendPtr make(const Person& person) {
  FriendPtr made = person.isMe ? std::make_shared<CurrentUser>(person.name, person.id, person.jid, person.status)
                               : std::make_shared<CFriend>(person.name, person.id, person.jid, person.status);
  made->setMoney(person.money);
  return made;
}

// Joins the compared fields into one text, so a failed comparison shows the whole person.
std::string describe(const CFriend& person) {
  return person.GetFriendName() + " | " + person.GetFriendId() + " | " + person.GetJid().str() + " | " +
         person.status() + " | " + std::to_string(person.money());
}

TEST(FriendStore, MergesANewcomerWithTheFirstInStoreOrderThatIsTheSamePerson) {
  struct Merge {
    const char* what;
    std::vector<Person> stored;
    Person newcomer;
    int into;  // the stored person that the newcomer merges with; none if negative
    Person result;
  };
  // Each case fills a fresh store in the order given, adds one newcomer and names the person who
  // should take it in. The order of adding need not be the store's order: Yan is added before Zed,
  // but Zed has an account and stands first, so he is the one merged with.
  const Merge merges[] = {
      {"one with the id takes the account and the status, and keeps its name",
       {{"Ann", "1", ""}},
       {"Annie", "1", "a@d", "online", 5},
       0,
       {"Ann", "1", "a@d", "online", 5}},
      {"one with the account and no id takes the id and the name",
       {{"?", "", "b@d"}},
       {"Bob", "2", "b@d/phone", "away", 7},
       0,
       {"Bob", "2", "b@d", "away", 7}},
      {"one with the account and another id is someone else", {{"Ann", "1", "a@d"}}, {"Bob", "2", "a@d"}, -1, {}},
      {"two without ids, each with an account, are two", {{"Cy", "", "c@d"}}, {"Dee", "", "d@d"}, -1, {}},
      {"a newcomer with an id meets no one without it", {{"Ann", "", ""}}, {"Bob", "2", ""}, -1, {}},
      {"with an account and no id, one with neither takes the account and the name",
       {{"Ann", "", ""}},
       {"Bob", "", "b@d", "online"},
       0,
       {"Bob", "", "b@d", "online", 0}},
      {"with neither, the first without an id, online before offline; a status without an account is not taken",
       {{"Bob", "", "b@d"}, {"Zed", "", "z@d", "online"}},
       {"Cy", "", "", "away", 3},
       1,
       {"Zed", "", "z@d", "online", 3}},
      {"the id and the account name two: a player before one of the social network alone",
       {{"Yan", "3", ""}, {"Zed", "", "z@d"}},
       {"Zoe", "3", "z@d", "away", 4},
       1,
       {"Zoe", "3", "z@d", "away", 4}},
      {"the id and the account name two: one online before a player",
       {{"Yan", "3", "", "online"}, {"Zed", "", "z@d"}},
       {"Zoe", "3", "z@d", "away", 4},
       0,
       {"Yan", "3", "z@d", "away", 4}},
      {"the player's own entry leaves the money as it was",
       {{"Ann", "1", "a@d", "offline", 5}},
       {"Me", "1", "a@d", "online", 9, true},
       0,
       {"Ann", "1", "a@d", "online", 5}},
  };
  for (const Merge& merge : merges) {
    SCOPED_TRACE(merge.what);
    CFriendStore store;
    std::vector<FriendPtr> stored;
    for (const Person& person : merge.stored) stored.push_back(store.AddFriend(make(person)));
    const FriendPtr added = store.AddFriend(make(merge.newcomer));
    const bool isNew = merge.into < 0;
    if (isNew) {
      EXPECT_EQ(std::ranges::count(stored, added), 0);
    } else {
      EXPECT_EQ(added, stored[merge.into]);
    }
    EXPECT_EQ(describe(*added), describe(*make(isNew ? merge.newcomer : merge.result)));
    // The leaderboard also lists the player, so its size is that of the store. A merge removes
    // nobody: when id and account point to Yan and Zed, Zed takes the details and Yan stays, which
    // leaves two.
    EXPECT_EQ(store.GetFriendsLeaderBoard().size(), stored.size() + (isNew ? 1 : 0));
  }
}

// The store as its rules read: one list in store order, searched and walked from the front. What a merge does to the
// person merged with is the store's own, so both lists hold the same people.
class PlainStore {
 public:
  // The person that the store must merge the newcomer with, or null; asked before the store merges it.
  FriendPtr same(const CFriend& newcomer) const {
    return first([&](const CFriend& each) { return isSame(each, newcomer); });
  }
  // Puts the person that the store returned where its place now is.
  void place(const FriendPtr& person) {
    // A merge can change the status, account or name that the order depends on, so the person is
    // taken out and inserted again. The insertion is the store's own, so the random runs test the
    // searching, while the order is checked by the fixed lists above.
    std::erase(m_friends, person);
    CFriendStore::AddFriendToSortedList(m_friends, person);
  }

  // An empty id is not special here and finds the first friend without one. The random runs ask
  // for empty ids too, so the store must answer the same.
  FriendPtr byId(const std::string& id) const {
    return first([&](const CFriend& each) { return each.GetFriendId() == id; });
  }
  FriendPtr byAccount(const xmpp::Jid& jid) const {
    return first([&](const CFriend& each) { return hasAccount(each, jid); });
  }
  FriendList all() const {
    FriendList list;
    for (const FriendPtr& each : m_friends) CFriendStore::AddFriendToSortedList(list, each);
    return list;
  }
  void remove(const xmpp::Jid& jid) {
    // Removes everyone with the account, not just the first, since two people with different ids
    // may share one.
    std::erase_if(m_friends, [&](const FriendPtr& each) { return hasAccount(*each, jid); });
  }

 private:
  static bool hasAccount(const CFriend& person, const xmpp::Jid& jid) {
    // An invalid address belongs to nobody, so two people without accounts are not matched by it.
    return jid.isValid() && person.GetJid().bareEquals(jid);
  }
  static bool isSame(const CFriend& stored, const CFriend& newcomer) {
    // A stored id decides alone. With the same account but ids 1 and 2, the two stay separate.
    if (!stored.GetFriendId().empty()) return stored.GetFriendId() == newcomer.GetFriendId();
    // The stored person has no id here. If both are game friends, the bare account decides, so b@d
    // and b@d/phone are one.
    if (stored.isGameFriend() && newcomer.isGameFriend()) return hasAccount(stored, newcomer.GetJid());
    // At least one of the two is no game friend. They merge only if the newcomer has no id either,
    // and then whoever stands first is taken, whatever the name.
    return newcomer.GetFriendId().empty();
  }
  FriendPtr first(auto matches) const {
    const auto found = std::ranges::find_if(m_friends, [&](const FriendPtr& each) { return matches(*each); });
    return found == m_friends.end() ? nullptr : *found;
  }

  FriendList m_friends;
};

// Each friend made is labelled by its picture's path, which no merge changes.
std::string labels(const FriendList& friends) {
  std::string all;
  for (const FriendPtr& each : friends) all += each->GetAvatarImagePath() + ' ';
  return all;
}

std::string labelOf(const FriendPtr& person) { return person ? person->GetAvatarImagePath() : "none"; }

// Some rules apply only to the first friend without an id, so each seed is a fresh store.
void mergeAtRandom(unsigned seed) {
  SCOPED_TRACE(seed);
  std::mt19937 random(seed);
  // A quarter each without an id and without an account, and many newcomers to make the store long, so that every
  // rule of the merge comes up often.
  const auto pick = [&](const std::string& before, const std::string& after, int made) {
    // Of eight rolls, 0 gives an empty text and 1 gives "x", which is cleared again for ids. Rolls
    // 2 to 4 pick one of twelve shared numbers, which makes people meet. Rolls 5 to 7 give a
    // number of this newcomer's own: step 40 gives 140, which cannot clash with 0 to 11.
    const unsigned roll = random() % 8;
    if (roll < 2) return std::string(roll == 0 ? "" : "x");
    return before + std::to_string(roll < 5 ? static_cast<int>(random() % 12) : 100 + made) + after;
  };
  // The accounts to look up start with an empty one, one with a resource and all twelve shared
  // ones, so lookups are also made for accounts that nobody has yet.
  std::vector<std::string> ids, accounts = {"", "x", "fb_3@d/phone"};
  for (int each = 0; each < 12; ++each) accounts.push_back("fb_" + std::to_string(each) + "@d");
  // Names that repeat, differ only in case or are empty make for ties and close calls in the
  // order.
  const std::vector<std::string> names = {"Ann", "ann", "Bob", "", "Zed"};
  const std::vector<std::string> statuses = {"online", "offline", "away"};

  CFriendStore store;
  PlainStore plain;
  for (int made = 0; made < 1000; ++made) {
    std::string id = pick("", "", made), account = pick("fb_", "@d", made);
    if (id == "x") id.clear();
    const std::string name = names[random() % names.size()], status = statuses[random() % statuses.size()];
    ids.push_back(id);
    accounts.push_back(account);
    FriendPtr newcomer =
        make({.name = name, .id = id, .jid = account, .status = status, .money = made, .isMe = random() % 50 == 0});
    newcomer->SetAvatarImagePath(std::to_string(made));
    const FriendPtr same = plain.same(*newcomer);
    const FriendPtr added = store.AddFriend(newcomer);
    // Both stores hold the same objects, so equal labels mean the same person. A newcomer with no
    // match must come back itself.
    ASSERT_EQ(labelOf(added), labelOf(same ? same : newcomer)) << made;
    plain.place(added);
    if (random() % 300 == 0) {
      // Drawn from all accounts seen so far, so it may match nobody, one person or several.
      const std::string leaving = accounts[random() % accounts.size()];
      store.RemoveFriend(leaving);
      plain.remove(xmpp::Jid(leaving));
    }

    // The full comparison runs at steps 0, 200, 400, 600 and 800; the steps between check only
    // whom the newcomer merged with.
    if (made % 200 != 0) continue;
    ASSERT_EQ(labels(store.GetFriendsLeaderBoard()), labels(plain.all())) << made;
    for (const std::string& each : ids) ASSERT_EQ(labelOf(store.GetFriend(each)), labelOf(plain.byId(each))) << each;
    for (const std::string& each : accounts) {
      ASSERT_EQ(labelOf(store.GetFriendByJabberId(each)), labelOf(plain.byAccount(xmpp::Jid(each)))) << each;
    }
  }
  // Makes sure that the run built a long store, as a short one would hardly test the search.
  EXPECT_GT(store.GetFriendsLeaderBoard().size(), 200u);
}

TEST(FriendStore, AnyRunOfFriendsMergesAsInOneListSearchedFromTheFront) {
  // The generator gives the same numbers for a seed on every run, so a failure can be repeated
  // from the seed in its trace.
  for (unsigned seed = 0; seed < 16; ++seed) mergeAtRandom(seed);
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

  // Me has the id of the login without its fb_ prefix and is left out as the player. The entry
  // without an id is not listed either, yet the signal counts all four.
  push(entry("Me", "41234", "online") + entry("Ann", "123", "away") + entry("Bob", "7", "away") +
       entry("?", "", "online"));
  EXPECT_EQ(names(jabber().GetFriendList()), "Ann Bob ");
  // The id 7 is already known, so Robert merges into Bob, who keeps his name but moves to the
  // front because he is now online. The end element sets the flag of the signal.
  push(entry("Robert", "7", "online") + "<end/>");
  EXPECT_EQ(names(jabber().GetFriendList()), "Bob Ann ");
  EXPECT_THAT(batches, ElementsAre(std::pair(4u, false), std::pair(1u, true)));

  jabber().DoLogout(true);
  // The list is read only after the queued work of the logout has run.
  settle();
  EXPECT_THAT(jabber().GetFriendList(), IsEmpty());
}

TEST_F(Friends, ALeaderboardTellsThePlayerFromTheFriends) {
  jabber().GetSettings().user = "me";
  // The row me@d is matched with the user "me" and becomes the player's own entry. The money
  // arrives as text and is larger than 32 bits can hold.
  jabber().OnLeaderBoardReceived(
      true, {.rows = {{.user = "me@d", .name = "Me"}, {.user = "a@d", .name = "Ann", .money = "5000000000"}}});
  EXPECT_EQ(names(jabber().GetFriendsLeaderBoard()), "Ann Me ");
  // Stops the test if the list is not just Ann, as the next line reads its first element.
  ASSERT_EQ(names(jabber().GetFriendList()), "Ann ");
  EXPECT_EQ(jabber().GetFriendList()[0]->money(), 5'000'000'000);
}

}  // namespace
