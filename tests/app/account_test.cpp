/*
 * Plays a guest's session against the app shell and checks what the player would notice. Input
 * comes in two ways: stanzas pushed over the wire, and direct calls to the shell's callbacks and
 * screen methods. Results are read from the screen, from the shell's getters, from stored settings
 * and from the requests that were sent. Many tests first put a known state in place, because the
 * next step is judged by how it differs from that.
 */
#include "base/clock.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/settings.h"
#include "protocol/table/tasks_manager.h"
#include "records/shop_records.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/shell_test.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;
using app::Overlay;
using engine::settings;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Account : public support::ShellTest {
 protected:
  // Each test starts logged in as a guest, so a test can push wallets and friends at once.
  void SetUp() override { enterAsGuest(); }

  // Money and level are passed as text, so that a test can send values that are not numbers. They
  // go into the XML unescaped and must hold no markup characters.
  void pushWallet(const std::string& money, const std::string& level, const std::string& message = "") {
    push("vyn:iq:updatemoney",
         "<money>" + money + "</money><level>" + level + "</level><message>" + message + "</message>");
  }

  static CFriendStore& friends() { return VYN_Tasks::TasksManager::getInstance().GetFriendStore(); }
};

TEST_F(Account, OnlyARiseFromAKnownLevelIsCelebrated) {
  // 5 has no known level before it. The 3 is higher than the level 1 that junk is read as, yet it
  // stays quiet too, because that level was not really told. The 4 that follows is the first rise
  // from a level that was.
  for (const char* level : {"5", "junk", "3"}) {
    pushWallet("10", level);
    EXPECT_FALSE(shows("Congratulations")) << level;
  }
  pushWallet("10", "4");
  // The notice is still up after 2.7 seconds and must be gone 0.4 seconds later, which pins how
  // long it lasts from both sides.
  player().wait(2.7s);
  EXPECT_TRUE(shows("Congratulations, you have levelled up to Level 4"));
  player().gone("Congratulations", 0.4s);
}

TEST_F(Account, EveryWalletOverwritesMoneyAndLevelEvenWithoutNumbers) {
  for (const char* spoilt : {"", "x", "-", "nan"}) {
    // A good wallet goes first in each round, so the 0 and 1 below can come only from the spoilt
    // one and not from the round before.
    pushWallet("6690", "3");
    pushWallet(spoilt, spoilt);
    EXPECT_EQ(shell().getMoney(), "0") << spoilt;
    EXPECT_EQ(shell().getMyLevel(), "1") << spoilt;
  }
  pushWallet("6690", "3");
  // The wallet is sent again so that the main screen shows a sum, and so that the "get" below has
  // something to overwrite.
  player().see("6,690", 1s);

  // An iq that is not a "set" tells an empty wallet.
  wire.send(std::string("<iq type='get' id='g' from='") + kService +
            "'><query xmlns='vyn:iq:updatemoney'><money>7000</money><level>4</level></query></iq>");
  settle();
  // The 7000 and the 4 in the stanza are not taken over: the wallet falls back to 0 and level 1. A
  // level read as 4 would have been a rise from 3 and brought up the notice.
  EXPECT_EQ(shell().getMoney(), "0");
  EXPECT_EQ(shell().getMyLevel(), "1");
  EXPECT_FALSE(shows("Congratulations"));
  EXPECT_TRUE(std::ranges::none_of(wire.stanzas(), [](const xmpp::Element& sent) { return sent.attr("id") == "g"; }))
      << "no acknowledgement";
}

TEST_F(Account, APurchaseIsConfirmedOnTheMainMenu) {
  // The amount in the message is the difference between two wallets, here 1500 - 1000 = 500, so a
  // first sum has to be in place.
  pushWallet("1000", "1");
  pushWallet("1500", "1", "Your last purchase was successful.");
  EXPECT_TRUE(shows("Congratulations!Your last purchase of 500 chips was successful."));

  // Once the snapshot has arrived, the purchase is not announced at once; the message waits until
  // the main scene is shown.
  pushSnapshot("notify_turn");
  // Sets the sum to count from: 151500 - 1500 = 150000, which the message writes as 1.5 L.
  shell().setMoney("1500");
  pushWallet("151500", "1", "Your last purchase was successful.");
  EXPECT_FALSE(shows("Congratulations"));
  shell().showMainScene();
  player().see("Your last purchase of 1.5 L chips", 1s);
}

TEST_F(Account, ThePublicTableIsKeptApartFromTheSortedOffers) {
  const auto row = [](std::int64_t cost, std::int64_t bite, bool locked = false) {
    return tableCostsInfoStruct{.isLocked = locked, .tablecost = cost, .snakebite = bite};
  };
  // The first row, 500 with bite 5, becomes the public table. The other three are sorted by bite
  // and then by cost, which gives 700/1, 300/9, 900/9; being locked does not move a row.
  shell().OnPlayerUpdateMoneyReceived({.infiniteModeError = "Closed",
                                       .playButton1 = {{"CLASSIC"}},
                                       .infiniteModeTable = InfiniteModeTableInfoStruct{},
                                       .tableCosts = {{row(500, 5), row(900, 9), row(300, 9, true), row(700, 1)}}});
  EXPECT_EQ(shell().publicTableRow, row(500, 5));
  EXPECT_THAT(shell().getAvailableTables(), ElementsAre(row(700, 1), row(300, 9, true), row(900, 9)));

  // An update that leaves fields out keeps some of the old values and clears others. The public
  // row, the infinite mode table and the first play button stay, while the error text becomes
  // empty. The table list is given but empty, so the offers go.
  shell().OnPlayerUpdateMoneyReceived(
      {.playButton2 = {{"ENDLESS"}}, .tableCosts = std::vector<tableCostsInfoStruct>()});
  EXPECT_EQ(shell().publicTableRow, row(500, 5));
  EXPECT_THAT(shell().getAvailableTables(), testing::IsEmpty());
  EXPECT_NE(shell().getInfiniteModeTables(), nullptr);
  EXPECT_EQ(shell().checkIfInfiniteModeError(), "");
  EXPECT_EQ(shell().getPlayButtonStatus().size(), 2u);
}

TEST_F(Account, MoneyFallsIntoBuckets) {
  // The upper edge belongs to its bucket: 1000 is in the first and 1001 opens the second. Text
  // that is no number counts in the lowest bucket, and a negative sum gets the last one.
  for (const auto& [money, bucket] : {std::pair{"junk", "0-1000"},
                                      {"1000", "0-1000"},
                                      {"1001", "1001-5000"},
                                      {"10000000", "5000001-10000000"},
                                      {"10000001", "More Than 10000000"},
                                      {"-1", "More Than 10000000"}}) {
    shell().setMoney(money);
    EXPECT_EQ(shell().getRangeForChips(), bucket) << money;
  }
}

TEST_F(Account, AnUnlockedAchievementIsAnnouncedAndCountedUntilTheScreenOpens) {
  shell().OnGetAchievementListSuccess({.achievements = {{.id = "7", .name = "Lucky", .status = "locked"}}});
  // Id 8 is not in the list just received, so it is neither announced nor counted; the count of 1
  // below comes from id 7 alone.
  push("vyn:iq:achievementstatus", "<id>8</id><status>unlocked</status>");
  push("vyn:iq:achievementstatus", "<id>7</id><status>unlocked</status>");
  player().wait(1.8s);
  EXPECT_TRUE(shows("Lucky Achievement Unlocked ! Claim it"));
  player().gone("Claim it", 0.5s);
  EXPECT_EQ(settings().getInt("Unread Achievement Count"), 1);

  // Opening the screen resets the stored count. The empty list that arrives afterwards does not
  // wipe the achievement known from before, which the screen shows in capitals.
  shell().showAchievementLayer();
  EXPECT_EQ(settings().getInt("Unread Achievement Count"), 0);
  shell().OnGetAchievementListSuccess({});
  player().see("LUCKY", 2s);
}

TEST_F(Account, ScreensWithNothingToShowSaySo) {
  // Any list received earlier is dropped first, as the screen would otherwise have something to
  // show.
  shell().forgetProductList();
  shell().showShopScreen();
  EXPECT_TRUE(shows("Sorry!! No Product"));
  player().back();
  EXPECT_FALSE(shows("Sorry!! No Product"));

  shell().showLeaderBoard();
  EXPECT_TRUE(shows("Oops! You don't have any friend to challenge."));

  shell().forgetAchievements();
  shell().showAchievementLayer();
  EXPECT_TRUE(shows("Sorry ! No Achievements"));
  // Opening the screen asks the server for the list once. The same count is expected again at the
  // end, which shows that the later call sent nothing.
  EXPECT_EQ(wire.requests("vyn:iq:achievement").size(), 1u);
  EXPECT_EQ(shell().openOverlayName(), "");

  // A scene without a content layer has no place for the screen, so the list is not asked for either.
  engine::director().replaceScene(std::make_unique<engine::Scene>());
  settle();
  shell().showAchievementLayer();
  settle();
  EXPECT_EQ(wire.requests("vyn:iq:achievement").size(), 1u);
}

TEST_F(Account, OpeningAnOverlayClosesEveryEarlierOne) {
  shell().showSettingLayer();
  // A weak reference becomes empty when its node is destroyed, so this tells apart a layer that
  // was removed from one that is merely covered by the second.
  const engine::Weak<> first = shell().overlay(Overlay::Settings);
  shell().showSettingLayer();
  EXPECT_FALSE(first);
  shell().showInviteLayer("invite");
  EXPECT_EQ(engine::director().content()->childByTag(app::tag::kSettings), nullptr);

  shell().showLoginScene();
  settle();
  EXPECT_EQ(shell().openOverlayName(), "");
  // Asked for on the login scene, the table selection opens nothing yet. The request is remembered
  // and carried out when the main scene comes up.
  shell().showTableSelectionScreen(SnakeLadder::GameMode::Classic);
  EXPECT_EQ(shell().openOverlayName(), "");
  shell().showMainScene();
  settle();
  EXPECT_EQ(shell().openOverlayName(), "TableSelection Layer");
}

TEST_F(Account, AnOpenShopKeepsItsCatalogue) {
  shell().OnGetProductListSuccess({.products = {{.productId = "p1", .name = "5000 Coins", .price = "$1"}}});
  shell().showShopScreen();
  // An empty catalogue arrives while the shop is open, and the product from the first answer must
  // still be on show with its price.
  shell().OnGetProductListSuccess({});
  player().see("$1", 2s);
}

TEST_F(Account, ThePurchaseTimeMovesOnOnlyWithinAMonth) {
  const std::int64_t now = base::Clock::unixSeconds();
  shell().OnPurchaseSuccess({.productId = "p1"});
  EXPECT_TRUE(settings().getBool("FIRST_PURCHASE"));

  // 30 days is 2,592,000 seconds and still counts as within the month, so the stored time moves to
  // now. At 31 days, or with text that is no number, the old value is left untouched.
  for (const auto& [stored, renewed] : {std::pair{std::to_string(now - std::int64_t{30} * 86'400), true},
                                        {std::to_string(now - std::int64_t{31} * 86'400), false},
                                        {"junk", false}}) {
    settings().setString("PURCHASEWITHINMONTH", stored);
    shell().OnPurchaseSuccess({.productId = "p1"});
    EXPECT_EQ(settings().getString("PURCHASEWITHINMONTH"), renewed ? std::to_string(now) : stored);
  }
  // 172,800 seconds are two days of 86,400, with the earlier time given first. Both times are
  // beyond the range of a signed 32-bit number.
  EXPECT_EQ(AppShell::findTimeDifferenceInDays("4000000000", "4000172800"), 2);
}

TEST_F(Account, LeaderboardsAreResortedByNumberUnlessThePlayerIsFarDown) {
  const std::string me = shell().getMyBareJid();
  // The player's own row starts with money 1 and comes last; its rank is the part that the cases
  // below vary.
  const auto rows = [&](const char* myRank) {
    return app::Leaderboards::Rows{{.user = "fb_987@live.lorba.test", .money = "900", .image = "face"},
                                   {.user = "abc@guest.lorba.test", .money = "50"},
                                   {.rank = myRank, .user = me, .money = "1"}};
  };
  const auto has = [](const char* money) { return Field(&LeaderInfoStruct::money, money); };
  settings().setString("GuestLoginKey", "GUEST");
  shell().OnGetLeaderBoardSuccess(rows("3"), false);
  shell().OnGetGlobalLeaderBoardSuccess(rows("11"));
  pushWallet("1200", "1");
  // The sums are compared as numbers: as text, "1200" would sort below both "900" and "50".
  EXPECT_THAT(shell().getFriendsLeaderboardList(), ElementsAre(has("1200"), has("900"), has("50")));
  // At rank 11 the player's row takes the new sum but keeps its place at the end, even though 1200
  // is the highest.
  EXPECT_THAT(shell().getGlobalLeaderboardList(), ElementsAre(has("900"), has("50"), has("1200")));

  // Rank 10 is the last one that is sorted again, so with 100 the player moves between 900 and 50.
  shell().OnGetGlobalLeaderBoardSuccess(rows("10"));
  pushWallet("100", "1");
  EXPECT_THAT(shell().getGlobalLeaderboardList(), ElementsAre(has("900"), has("100"), has("50")));

  // The rows also make friends. The id is what lies between "_" and "@", so fb_987 gives 987, and
  // a name without "_" is taken whole. The player's own row makes none.
  ASSERT_TRUE(friends().GetFriend("987") && friends().GetFriend("abc"));
  EXPECT_EQ(friends().GetFriend("987")->getImageLink(), "face");
  EXPECT_FALSE(friends().GetFriendByJabberId(me));

  // An "_" after the "@" has nothing between it and the "@", so the id is the JID's node.
  shell().OnGetLeaderBoardSuccess({{.user = "Mira@guest_2.lorba.test"}}, false);
  EXPECT_TRUE(friends().GetFriend("mira"));
}

TEST_F(Account, FriendsAnnounceOnlyChangesAndNeverReplaceTheGuest) {
  const auto pushFriend = [this](const std::string& id, const std::string& status) {
    push("zelvo:game:contacts", "<friend><name>Ravi Ravindranath Rao</name><fb_id>" + id + "</fb_id><jabber_id>" +
                                    kRavi + "</jabber_id><status>" + status + "</status></friend>");
  };
  const std::string me = shell().getMyBareJid();
  // Neither id has anything after the prefix, and both leave the guest's own JID as it was. A
  // first status of offline is no change and is not announced.
  pushFriend("", "offline");
  pushFriend("fb_", "offline");
  EXPECT_EQ(shell().getMyBareJid(), me);
  EXPECT_FALSE(shows("is offline"));
  pushFriend("fb_", "online");
  // The same friend now goes from offline to online, which is announced. The name is cut to 14
  // characters followed by two dots.
  EXPECT_TRUE(shows("Ravi Ravindran.. is online"));
}

TEST_F(Account, TipsAreReadLineByLineAndGivenOnce) {
  web.serve("/tips", "a\rb\r\nc\n");
  shell().onGetGameConfigSuccess({.tips_url = web.url("/tips")});
  // The file arrives some time after the call, so the test waits for it before reading.
  ASSERT_TRUE(support::eventually([] { return support::hasDataFile("hints.txt"); }));
  // Each carriage return becomes a line feed of its own, so "\r\n" turns into two and leaves a
  // blank line between b and c.
  EXPECT_EQ(support::readDataFile("hints.txt"), "a\nb\n\nc\n");

  // The draws are random: this many miss the first line with a chance of 1 in 10^25.
  std::string given;
  // The answers are joined, so an empty one leaves no trace. Each letter must occur exactly once
  // in 200 draws, which shows that no tip is repeated and that the blank line is no tip.
  for (int draw = 0; draw < 200; ++draw) given += shell().getRandomTip();
  EXPECT_THAT(given, testing::UnorderedElementsAre('a', 'b', 'c'));
}

TEST_F(Account, SharingUsesTheConfiguredTextsAndReportsAMissingApp) {
  shell().onGetGameConfigSuccess({.sharevia_url = "link", .sharevia_list = "chat,mail", .sharevia_msg = "Play!"});
  shell().callShareVia();
  // PrintToString escapes a line break, so the test looks for a backslash and an n between the
  // message and the link.
  EXPECT_THAT(testing::PrintToString(standIns().calls("ShareVia.shareWithApplicationList")), HasSubstr("Play!\\nlink"));

  shell().shareViaMail();
  const std::string mail = testing::PrintToString(standIns().calls("ShareVia.shareViaMail"));
  EXPECT_THAT(mail, HasSubstr("support@lorba.test"));
  EXPECT_THAT(mail, HasSubstr("User id : " + CJabber::getInstance().GetSettings().user + "\\nLogin : Guest"));

  // Of the two errors, a denied permission stays silent and a missing app is reported. The silent
  // one goes first, so that no notice is up yet when its absence is checked.
  ShareViaHandler::getInstance().signalOnShareError(ErrorCode::PermissionDenied, "");
  EXPECT_FALSE(shows("You don't have this app"));
  ShareViaHandler::getInstance().signalOnShareError(ErrorCode::AppNotInstalled, "");
  EXPECT_TRUE(shows("You don't have this app"));
}

// These are plain conversions that need no session, hence no fixture.
TEST(WideText, BadBytesCountAsOneCharacterEach) {
  // The two bytes C3 A9 form one character, while FF can never occur in UTF-8 and becomes the
  // replacement character U+FFFD. Four bytes after the a's own would be wrong here: the result is
  // three characters in all.
  EXPECT_EQ(utf8_to_wstring("a\xC3\xA9\xFF"), L"a\u00E9\uFFFD");
  EXPECT_EQ(wstring_to_utf8(L"\U0001F40D"), "\xF0\x9F\x90\x8D");
  // The limit of 3 includes the two dots, so one of the four replacement characters is left; its
  // UTF-8 form is EF BF BD.
  EXPECT_EQ(AppShell::getTrimmedStringWithRange("\xFF\xFF\xFF\xFF", 3), "\xEF\xBF\xBD..");
}

}  // namespace
