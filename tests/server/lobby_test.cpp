#include <httplib.h>

#include <set>

#include "base/base64.h"
#include "base/files.h"
#include "server/accounts.h"
#include "server/lobby/wallet.h"
#include "server/rules/stakes.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// As TestClient names its user.
std::string jidOf(const std::string& user) {
  // It must give the same JID as the client does: with another one, a later login would reach a
  // different account than the one that makeAccounts prepared.
  return user + (user.starts_with("fb_") ? "@live.lorba.test" : "@guest.lorba.test");
}

class LobbyTest : public ServerTest {
 protected:
  // The body, or the status when that is not 200.
  std::string fetch(const std::string& address) {
    // Addresses that the server hands out are absolute, while some tests pass a bare path. Cutting
    // off the server's own address leaves a path in both cases, which is what Get takes.
    const std::string base = server->webAddress();
    const auto response = httplib::Client(base).Get(address.starts_with(base) ? address.substr(base.size()) : address);
    return response->status == 200 ? response->body : std::to_string(response->status);
  }

  // The users' accounts, as an earlier run of the server leaves them, in this order.
  void makeAccounts(const std::vector<std::string>& users) {
    // The server must let go of the data folder before Accounts opens it here. Clients that were
    // logged in lose their connection, so accounts are made before the test's first login.
    server.reset();
    {
      // The inner scope closes these accounts before the restart, so that the new server finds the
      // folder free and reads what was saved.
      Accounts accounts(folder.path() / "data");
      for (const std::string& user : users) accounts.logIn(jidOf(user), "secret");
    }
    restart();
  }

  // Serves both kinds of contacts push: the whole list after a login, which includes the player's
  // own entry, and the short one that tells of a single friend.
  static std::set<std::string> friendsIn(const xmpp::Element& contacts) {
    std::set<std::string> jids;
    for (const xmpp::Element* entry : contacts.children("friend")) jids.insert(entry->childText("jabber_id"));
    return jids;
  }

  // The id "x" names nobody: a picture goes to the player who sends it, as the picture test shows
  // by reading it back under "asha".
  static xmpp::Element setPicture(TestClient& player, const std::string& picture) {
    return player.ask("zelvo:game:vcards", "<fb_id>x</fb_id><vcard><PHOTO><TYPE>png</TYPE><BINVAL>" +
                                               base::encodeBase64(picture) + "</BINVAL></PHOTO></vcard>");
  }
};

TEST_F(LobbyTest, ALoginBringsTheOwnEntryTheFriendsAndTheTablesOnOffer) {
  TestClient guest = logIn("asha");
  EXPECT_EQ(guest.take("zelvo:game:contacts")->children("friend").size(), 1u);

  // More than three entries are expected though no other social player has an account yet, as bots
  // are among a social player's friends.
  TestClient social = logIn("fb_1");
  const xmpp::Element contacts = *social.take("zelvo:game:contacts");
  EXPECT_EQ(childOf(contacts, "friend").childText("fb_id"), "fb_1");
  EXPECT_EQ(childOf(contacts, "friend").childText("jabber_id"), "fb_1@live.lorba.test");
  EXPECT_GT(contacts.children("friend").size(), 3u);

  const xmpp::Element wallet = *social.take(kWallet);
  EXPECT_EQ(childOf(wallet, "public_table").children("table").size(), 1u);
  EXPECT_EQ(childOf(wallet, "private_table", "lockedlevels").children("table").size(), 1u);
  EXPECT_EQ(childOf(wallet, "public_table_infinite", "table", "lad_betunit").attr("status"), "active");
  EXPECT_EQ(childOf(wallet, "playbtn1").childText("mode"), "classic");

  // The client is a temporary that is gone at the end of this statement, so fb_2 comes online and
  // leaves at once. The two pushes are then taken in the order in which they came.
  logIn("fb_2");
  for (const char* status : {"online", "offline"}) {
    EXPECT_EQ(childOf(*social.take("zelvo:game:contacts"), "friend").childText("status"), status);
  }
}

// The pushes that one player gets, kept.
class PushesKept : public Clients {
 public:
  // Everybody counts as online, and of a push only the query is kept, without its user or
  // namespace. That is enough for a test with a single player.
  bool isOnline(const std::string&) const override { return true; }
  void send(const std::string&, xmpp::Element) override {}
  void push(const std::string&, std::string_view, const xmpp::Element& query) override { pushes.push_back(query); }

  std::vector<xmpp::Element> pushes;
};

// A private table opens to a player who has its boot, to the coin.
TEST(Wallet, APrivateTableIsUnlockedForAPlayerWhoseCoinsAreItsBootOrMore) {
  // One coin to each side of the boot pins the comparison: boot - 1 must be locked, boot and boot
  // + 1 unlocked.
  for (const Coins boot : kPrivateBoots) {
    for (const Coins coins : {boot - 1, boot, boot + 1}) {
      PushesKept clients;
      pushWallet(clients, Account{.jid = "asha@guest.lorba.test", .coins = coins});
      ASSERT_EQ(clients.pushes.size(), 1u);
      std::string listed;
      for (const char* list : {"unlockedlevels", "lockedlevels"}) {
        for (const xmpp::Element* table : childOf(clients.pushes.front(), "private_table", list).children("table")) {
          // A table on neither list leaves the name empty and fails the check. One on both lists
          // ends as "lockedlevels", since that list is read last, and fails for a player who has
          // the boot.
          if (table->childText("tablecost") == std::to_string(boot)) listed = list;
        }
      }
      EXPECT_EQ(listed, coins >= boot ? "unlockedlevels" : "lockedlevels") << boot << " with " << coins << " coins";
    }
  }
}

// However many social players there are, each has those of its circle for friends, and they have it. Circles are of
// 20, so a player has 19 social friends, as the README says.
TEST_F(LobbyTest, ASocialPlayersFriendsAreThoseOfItsCircle) {
  constexpr std::size_t kCircle = 20;
  constexpr std::size_t kSocialFriends = 19;
  constexpr std::size_t kBotFriends = 6;
  std::vector<std::string> users;
  // Sixty users, fb_100 to fb_159, make three full circles. With three digits in each name, the
  // order of the text is also the order of creation.
  for (std::size_t i = 0; i < 3 * kCircle; ++i) users.push_back("fb_" + std::to_string(100 + i));
  makeAccounts(users);

  TestClient first = logIn(users[0]);
  TestClient second = logIn(users[kCircle]);
  // A push that did not come becomes an empty element, so that the checks below fail on an empty
  // set instead of reading an empty optional.
  const xmpp::Element contacts = second.take("zelvo:game:contacts").value_or(xmpp::Element());
  const std::set<std::string> friends = friendsIn(contacts);
  // The list begins with the player's own entry.
  EXPECT_EQ(friends.size(), 1 + kSocialFriends + kBotFriends);
  // The second circle holds the users 20 to 39. The checks take both ends of it, 21 and 39, and
  // the nearest outsiders that matter: user 0 of the first circle and user 40, where the third
  // begins.
  EXPECT_TRUE(friends.contains(jidOf(users[kCircle + 1])));
  EXPECT_TRUE(friends.contains(jidOf(users[2 * kCircle - 1])));
  EXPECT_FALSE(friends.contains(first.jid()));
  EXPECT_FALSE(friends.contains(jidOf(users[2 * kCircle])));

  // A friend is told of the login, and anybody else is not.
  first.takeAll();
  TestClient third = logIn(users[kCircle + 1]);
  EXPECT_TRUE(friendsIn(third.take("zelvo:game:contacts").value_or(xmpp::Element())).contains(second.jid()));
  // The sets must be equal: a friend's login brings the others that one friend's entry, not the
  // whole list again.
  EXPECT_EQ(friendsIn(second.take("zelvo:game:contacts").value_or(xmpp::Element())),
            std::set<std::string>{third.jid()});
  EXPECT_FALSE(first.take("zelvo:game:contacts"));
  const xmpp::Element board = payloadOf(second.ask("vyn:iq:leaderboard", "<version>2</version>"));
  EXPECT_EQ(board.children("leader").size(), 1 + kSocialFriends + kBotFriends);
}

// The client offers pictures of up to 21,450 bytes. The cap of 32 KB is on the picture, not on its Base64 text, which
// is a third longer.
TEST_F(LobbyTest, APictureAsLargeAsTheClientsIsKeptAndOneAboveTheCapIsRefused) {
  TestClient asha = logIn("asha");
  EXPECT_THAT(setPicture(asha, std::string(21'450, 'p')), IsResult());
  constexpr std::size_t kCap = std::size_t{32} << 10;
  // 32,768 bytes become 43,692 characters of Base64, so a cap on the text would refuse this
  // picture. Each picture has a letter of its own, which tells at the end which one was kept.
  const std::string atTheCap(kCap, 'c');
  EXPECT_THAT(setPicture(asha, atTheCap), IsResult());
  EXPECT_THAT(setPicture(asha, std::string(kCap + 1, 'q')), IsRefusal());
  const xmpp::Element card = payloadOf(asha.ask("zelvo:game:vcards", "<fb_id>asha</fb_id>", "game.lorba.test", "get"));
  // The refused picture came last, so this also shows that a refusal leaves the earlier picture in
  // place.
  EXPECT_EQ(card.childText("vcard"), base::encodeBase64(atTheCap));
}

// Without a domain an id names a guest, a bot or a social player, in any case of letters.
TEST_F(LobbyTest, AVCardAskedForByIdAloneIsFoundWhateverTheDomain) {
  TestClient asha = logIn("asha");
  asha.ask("zelvo:game:vcards", "<fb_id>asha</fb_id><vcard><NICKNAME>Asha</NICKNAME></vcard>");
  TestClient ravi = logIn("fb_7");
  ravi.ask("zelvo:game:vcards", "<fb_id>7</fb_id><vcard><NICKNAME>Ravi</NICKNAME></vcard>");
  // "7" has to find fb_7 without the prefix, "Asha" differs from the guest's id only in case, and
  // "meera" is a bot, which never logged in.
  for (const auto& [id, name] : {std::pair{"asha", "Asha"}, {"Asha", "Asha"}, {"7", "Ravi"}, {"meera", "Meera"}}) {
    const xmpp::Element card =
        payloadOf(ravi.ask("zelvo:game:vcards", std::string("<fb_id>") + id + "</fb_id>", "game.lorba.test", "get"));
    EXPECT_EQ(card.childText("NICKNAME"), name) << id;
  }
}

// The asker comes after the friends who have as many coins, whether its JID comes first or not.
TEST_F(LobbyTest, TheAskerComesAfterTheFriendsWhoHaveAsManyCoins) {
  TestClient first = logIn("fb_1");
  TestClient second = logIn("fb_2");
  // Each of the two asks in turn. Were the tie settled by JID, one of the two rounds would fail.
  for (auto [asker, other] : {std::pair{&first, &second}, {&second, &first}}) {
    const xmpp::Element board = payloadOf(asker->ask("vyn:iq:leaderboard", "<version>2</version>"));
    std::vector<std::string> order;
    for (const xmpp::Element* row : board.children("leader")) order.push_back(row->childText("user"));
    // The order below says something only if the two are really tied, so that is checked as well.
    EXPECT_EQ(coinsOf(*asker), coinsOf(*other));
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back(), asker->jid());
    EXPECT_EQ(order[order.size() - 2], other->jid());
  }
}

TEST_F(LobbyTest, TheDailyBonusComesOnceADayAfterTheMenuAndGrowsWithTheStreak) {
  const auto bonusDayAfter = [&](std::chrono::hours absence) -> std::int64_t {
    base::Clock::advance(absence);
    TestClient asha = logIn("asha");
    // Nothing may come with the login itself. The bonus follows the request for invitations, which
    // stands for the menu, and a second of game time.
    EXPECT_FALSE(asha.take("zelvo:game:adminmessage"));
    asha.ask("vyn:iq:invitations");
    support::passTime(1s);
    const auto bonus = asha.take("zelvo:game:adminmessage");
    // Zero stands for no bonus, as the days of a streak count from 1.
    return bonus ? numberIn(*bonus, "today") : 0;
  };
  // Starting at noon, 11 hours lead to 23:00 of the same day and bring nothing, and 2 more to
  // 01:00 of the next, the streak's second day. After another 48 hours a whole day was missed, and
  // the streak starts again at 1.
  std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 0, .tm_year = 130};
  base::Clock::setDate(std::chrono::system_clock::from_time_t(std::mktime(&noon)));
  EXPECT_EQ(bonusDayAfter(0h), 1);
  EXPECT_EQ(bonusDayAfter(11h), 0);
  EXPECT_EQ(bonusDayAfter(2h), 2);
  EXPECT_EQ(bonusDayAfter(48h), 1);
  TestClient asha = logIn("asha");
  // The days paid were 1, 2 and 1, which makes 11,750 coins. This last login asks for no
  // invitations and adds nothing.
  EXPECT_EQ(coinsOf(asha), 10000 + 500 + 750 + 500);
}

TEST_F(LobbyTest, EachRewardIsPaidOnceAndFollowedByTheWallet) {
  TestClient asha = logIn("asha");
  TestClient ravi = logIn("ravi");
  const std::string code = childOf(*ravi.take("vyn:iq:inviteinfo"), "invite_feature_info").childText("invite_code");
  const auto receiptFor = [](const std::string& product) {
    // The order id is the same in each receipt, so sending one again repeats the same order.
    return "<token>" + base::encodeBase64(R"({"orderId":"1","productId":")" + product + "\"}") + "</token>";
  };
  // Achievement 1 cannot be shared before it is claimed: the same request is taken below, once the
  // claim has been paid.
  EXPECT_THAT(asha.ask("vyn:iq:shareachievement", "<id>1</id>"), IsRefusal());
  EXPECT_THAT(asha.ask("vyn:iq:claimachievement", "<id>2</id>"), IsRefusal());
  EXPECT_THAT(asha.ask("vyn:iq:redeemcoupon", "<couponcode>abc12</couponcode>"), IsRefusal());
  EXPECT_THAT(ravi.ask("vyn:iq:redeemcoupon", "<couponcode>" + code + "</couponcode>"), IsRefusal());
  // This refused receipt must not use up its order id, because the good one below carries the same
  // id and is paid.
  EXPECT_THAT(asha.ask("zelvo:iq:payment", receiptFor("gold"), ""), IsRefusal());

  const std::string product = payloadOf(asha.ask("game:iq:productlist")).childText("productid");
  // The coins are running totals from 10,000: 500 for the claim, 100 for the share, 2,000 for the
  // code and 10,000 for the purchase. A new or moved row changes the totals after it.
  const std::tuple<std::string, std::string, int> rewards[] = {
      {"vyn:iq:claimachievement", "<id>1</id>", 10500},
      {"vyn:iq:shareachievement", "<id>1</id>", 10600},
      {"vyn:iq:redeemcoupon", "<couponcode>" + code + "</couponcode>", 12600},
      {"zelvo:iq:payment", receiptFor(product), 22600}};
  for (const auto& [xmlns, request, coins] : rewards) {
    SCOPED_TRACE(xmlns);
    // Clears the wallets pushed earlier, so that the one taken below can only come from this
    // reward.
    asha.takeAll();
    EXPECT_THAT(asha.ask(xmlns, request), IsResult());
    EXPECT_EQ(numberIn(asha.take(kWallet).value(), "money"), coins);
    EXPECT_THAT(asha.ask(xmlns, request), IsRefusal());
  }
  EXPECT_EQ(childOf(asha.ask("zelvo:iq:payment", receiptFor(product), ""), "error").attr("code"), "409");
  EXPECT_EQ(coinsOf(asha), 22600);
  // The owner of a redeemed code is paid too: 10,000 and 2,000 for the invitation.
  EXPECT_EQ(coinsOf(ravi), 12000);
}

// The codes are looked up in an index, which must know the players who came after the first look.
TEST_F(LobbyTest, TheCodeOfAPlayerWhoCameAfterTheFirstRedeemingIsKnown) {
  TestClient asha = logIn("asha");
  // This look comes before mira has an account and matches no code, so hers can be found only if
  // the index takes in later players.
  EXPECT_THAT(asha.ask("vyn:iq:redeemcoupon", "<couponcode>abc12</couponcode>"), IsRefusal());
  TestClient mira = logIn("mira");
  const std::string code = childOf(*mira.take("vyn:iq:inviteinfo"), "invite_feature_info").childText("invite_code");
  EXPECT_THAT(asha.ask("vyn:iq:redeemcoupon", "<couponcode>" + code + "</couponcode>"), IsResult());
  EXPECT_EQ(coinsOf(mira), 12000);
}

// A player who gains coins moves up the global leaderboard at once, and the asker's own row tells where it stands.
TEST_F(LobbyTest, TheGlobalLeaderboardFollowsTheCoins) {
  TestClient asha = logIn("asha");
  TestClient ravi = logIn("ravi");
  const auto ownRank = [](TestClient& player) {
    const xmpp::Element board = payloadOf(player.ask("vyn:iq:globalleaderboard", "<version>2</version>"));
    // The asker's own row is the last one on the board, and its rank is its place among all, not
    // its position in the list.
    return std::stoi(board.children("leader").back()->attr("rank"));
  };
  const int ashasRank = ownRank(asha);
  EXPECT_EQ(ownRank(ravi), ashasRank + 1);
  EXPECT_THAT(ravi.ask("vyn:iq:redeemcoupon", "<couponcode>welcome</couponcode>"), IsResult());
  // Ravi passes only asha, so the two swap ranks. This holds as long as nobody else's coins lie
  // between what ravi had before the coupon and after it.
  EXPECT_EQ(ownRank(ravi), ashasRank);
  EXPECT_EQ(ownRank(asha), ashasRank + 1);
}

TEST_F(LobbyTest, LeaderboardsRankByCoinsAndAlwaysListTheAsker) {
  TestClient player = logIn("fb_1");
  // Among friends, the player stands behind its six bots, so its rank is 7. A change to the number
  // of bots or to their coins moves these ranks.
  for (const auto& [xmlns, ownRank] : {std::pair{"vyn:iq:leaderboard", "7"}, {"vyn:iq:globalleaderboard", "13"}}) {
    const xmpp::Element board = payloadOf(player.ask(xmlns, "<version>2</version>"));
    const auto rows = board.children("leader");
    EXPECT_GT(numberIn(*rows[0], "money"), numberIn(*rows[1], "money"));
    EXPECT_EQ(rows.back()->childText("user"), player.jid());
    EXPECT_EQ(rows.back()->attr("rank"), ownRank);
  }
}

TEST_F(LobbyTest, EveryAddressThatItHandsOutIsServed) {
  std::filesystem::create_directory(folder.path() / "web");
  for (int face = 1; face <= 10; ++face) {
    // Each file holds its own number or name, so a fetched body tells which file was served. All
    // ten faces exist, whichever one the player has been given.
    base::writeFileAtomically(folder.path() / ("avatar_" + std::to_string(face) + ".png"), std::to_string(face));
  }
  for (const char* file : {"web/achievement_1.png", "keys.ini", "events.ini"}) {
    base::writeFileAtomically(folder.path() / file, file);
  }
  TestClient player = logIn("fb_1");
  const xmpp::Element analytics = *player.take("game:iq:analyticsparameters");
  EXPECT_EQ(fetch(analytics.childText("keys_ini_url")), "keys.ini");
  EXPECT_EQ(fetch(analytics.childText("events_ini_url")), "events.ini");
  EXPECT_EQ(fetch(childOf(payloadOf(player.ask("vyn:iq:achievement")), "achievement").childText("url")),
            "web/achievement_1.png");

  const xmpp::Element configuration = payloadOf(player.ask("game:iq:getgameconfig"));
  for (const char* page : {"tutorial", "tutorial_satta", "tnc", "faq", "sharevia_url"}) {
    EXPECT_THAT(fetch(configuration.childText(page)), HasSubstr("<title>")) << page;
  }
  EXPECT_THAT(fetch(configuration.childText("tips_url")), HasSubstr("snake"));

  const xmpp::Element card = payloadOf(player.ask("zelvo:game:vcards", "<fb_id>1</fb_id>", "game.lorba.test", "get"));
  // The player has set no picture, so the web address and the card must agree on the face that the
  // server chose.
  EXPECT_EQ(fetch("/graph/1/picture?width=200&height=200"), base::decodeBase64(card.childText("vcard")));
}

TEST_F(LobbyTest, TheWebServiceTakesReportsAndServesNoOtherFile) {
  logIn("asha");
  for (const char* path : {"/data/accounts.json", "/achievements/../data/accounts.json", "/achievements/9.png"}) {
    EXPECT_EQ(fetch(path), "404") << path;
  }
  fetch("/analytics.php?payload=1");
  fetch("/it.php?action=install");
  // The match is exact and in order: reports are kept with their query, and the paths refused
  // above are not among them.
  EXPECT_THAT(server->reports(), testing::ElementsAre("/analytics.php?payload=1", "/it.php?action=install"));
}

}  // namespace
}  // namespace server
