// Every request as it goes on the wire.

#include "protocol/account/achievement_tasks.h"
#include "protocol/account/chat_action_task.h"
#include "protocol/account/config_tasks.h"
#include "protocol/account/coupon_tasks.h"
#include "protocol/account/device_token_task.h"
#include "protocol/account/disco_task.h"
#include "protocol/account/game_request_tasks.h"
#include "protocol/account/gift_tasks.h"
#include "protocol/account/leaderboard_tasks.h"
#include "protocol/account/promotion_tasks.h"
#include "protocol/account/roster_tasks.h"
#include "protocol/account/shop_tasks.h"
#include "protocol/account/standard_vcard_task.h"
#include "protocol/account/theme_tasks.h"
#include "protocol/account/vcard_task.h"
#include "protocol/table/bet_tasks.h"
#include "protocol/table/entry_tasks.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/rejoin_tasks.h"
#include "protocol/table/roll_tasks.h"
#include "tests/protocol/wire.h"

namespace {

using namespace game_tasks;
using namespace talk_common;
using namespace VYN_Tasks;
using SnakeLadder::GameMode;
using wire::built;

// Some tasks take a Jid and others a string; either way the stanza must say to='to'.
const xmpp::Jid kTo("to");

// One request: the text built at run time, which needs an owner, and the literal it should equal,
// for which a view is enough.
struct Case {
  std::string actual;
  std::string_view expected;
};

// Compares with EXPECT, so one wrong request does not hide the ones after it.
void check(std::initializer_list<Case> cases) {
  for (const Case& each : cases) EXPECT_EQ(each.actual, each.expected);
}

// The # stands where the id has its running number, so these cases do not depend on the order in
// which requests are built. The rest of such an id is the mangled class name: 9 letters of
// VYN_Tasks, then 18 of JoinPublicGameTask. Renaming a task or moving it to another namespace
// therefore changes what is sent.
TEST(Requests, Table) {
  // The table id is written only when one is given, and then ahead of the type. An accepted
  // challenge sends three accept elements, in the order yes, ingame, F, although the call passes
  // the name before the place. A refused one sends an empty query, without even the name.
  // JoinActiveGameTask uses type get although it carries a choice, so the type cannot be guessed
  // from what a request does.
  check({
      {built<JoinPublicGameTask>([](auto& t) { t.JoinPublicGame(kTo, GameMode::Classic, "1000"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks18JoinPublicGameTaskE#'><query xmlns='vyn:iq:jointable'>"
       "<type>classic</type><tablecost>1000</tablecost></query></iq>"},
      {built<JoinPublicGameTask>([](auto& t) { t.JoinPublicGame(kTo, GameMode::Infinite, "5", "t7"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks18JoinPublicGameTaskE#'><query xmlns='vyn:iq:jointable'>"
       "<tableid>t7</tableid><type>infinite</type><tablecost>5</tablecost></query></iq>"},
      {built<JoinPrivateGameTask>([](auto& t) { t.JoinPrivateGame(kTo, "500"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks19JoinPrivateGameTaskE#'><query xmlns='vyn:iq:createtable'>"
       "<tablecost>500</tablecost></query></iq>"},
      {built<PlayerLeaveTableTask>([](auto& t) { t.LeaveTable("to"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks20PlayerLeaveTableTaskE#'><query xmlns='vyn:iq:leavetable'/></iq>"},
      {built<SessionStartGameRequest>([](auto& t) { t.JoinTable("to"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks23SessionStartGameRequestE#'><query xmlns='vyn:iq:startrequest'/></iq>"},
      {built<CheckActiveGameTask>([](auto& t) { t.GetActiveTable(kTo); }),
       "<iq type='get' to='to' id='N11talk_common19CheckActiveGameTaskE#'><query xmlns='game:iq:activetable'/></iq>"},
      {built<JoinActiveGameTask>([](auto& t) { t.JoinActiveTable(kTo, "yes"); }),
       "<iq type='get' to='to' id='N11talk_common18JoinActiveGameTaskE#'><query xmlns='game:iq:joinactivetable'>"
       "<choice>yes</choice></query></iq>"},
      {built<DiceClickedNotifierTask>([](auto& t) { t.DiceClickedNotifier("to"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks23DiceClickedNotifierTaskE#'><query xmlns='vyn:iq:senddiceroll'/></iq>"},
      {built<BidSelectionNotifierTask>([](auto& t) { t.BidSelectionNotifier("to", 3); }),
       "<iq type='set' to='to' id='N9VYN_Tasks24BidSelectionNotifierTaskE#'><query xmlns='vyn:iq:senddicebetupdate'>"
       "<bet>3</bet></query></iq>"},
      {built<GetGameInvitationsTask>([](auto& t) { t.GetGameInvitations("to"); }),
       "<iq type='get' to='to' id='N9VYN_Tasks22GetGameInvitationsTaskE#'><query xmlns='vyn:iq:invitations'/></iq>"},
      {built<GameChallengeReplyTask>([](auto& t) { t.ReplyGameChallenge(kTo, true, "F", "ingame"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks22GameChallengeReplyTaskE#'><query xmlns='vyn:iq:invitereply'>"
       "<accept>yes</accept><accept>ingame</accept><accept>F</accept></query></iq>"},
      {built<GameChallengeReplyTask>([](auto& t) { t.ReplyGameChallenge(kTo, false, "F", ""); }),
       "<iq type='set' to='to' id='N9VYN_Tasks22GameChallengeReplyTaskE#'><query xmlns='vyn:iq:invitereply'/></iq>"},
      {built<GameChallengeTask>([](auto& t) {
         // Ids go out in the given order, one element each, and markup characters inside them are
         // escaped. Otherwise the last id would turn into an element.
         t.SendGameChallenge(kTo, {"c", "a", "<b>"});
       }),
       "<iq type='set' to='to' id='N10game_tasks17GameChallengeTaskE#'><query xmlns='vyn:iq:invitefriend'>"
       "<id>c</id><id>a</id><id>&lt;b&gt;</id></query></iq>"},
  });
}

// The same arguments are passed for every kind, so what is absent from the text was left out by
// the task. Only a number bet sends the number, and a reload sends neither type nor amount.
TEST(Requests, AnEndlessBetCarriesOnlyWhatItsKindNeeds) {
  // Maps the kind to the content of its query. The amount of 5000000000 does not fit in 32 bits,
  // so a narrower type anywhere on the way would change the text.
  const std::pair<std::string, std::string> cases[] = {
      {"number", "<type>number</type><amount>5000000000</amount><number>37</number>"},
      {"ladder", "<type>ladder</type><amount>5000000000</amount>"},
      {"reload", "<reload>reload</reload>"},
  };
  for (const auto& each : cases) {
    // The lambda captures the loop variable by reference, which holds because the task is built
    // before the call returns.
    EXPECT_EQ(built<InfiniteModeBetUpdateNotifier>(
                  [&](auto& t) { t.sendInfiniteModeBetUpdate("to", each.first, 5'000'000'000, 37); }),
              "<iq type='set' to='to' id='N9VYN_Tasks29InfiniteModeBetUpdateNotifierE#'>"
              "<query xmlns='vyn:iq:sendbetupdate'>" +
                  each.second + "</query></iq>");
  }
}

// The action of a chat request is matched by its exact spelling: "block" adds a block element,
// while "Block" adds none and the request still goes out with just the player id.
TEST(Requests, Account) {
  // Some children repeat the xmlns of their query and others do not. To an XML parser both forms
  // mean the same, but the comparison is of text, so each task has to keep its own form.
  // GetPlayerInfoTask writes its player element even when the name is empty, and uses type set.
  // GetVcardInfoTask serves two requests: reading sends domain and fb_id, while writing sends
  // fb_id and a vcard whose picture is labelled png.
  check({
      {built<GetAllAchievementsTask>([](auto& t) { t.GetAchievementsList("to"); }),
       "<iq type='get' to='to' id='N9VYN_Tasks22GetAllAchievementsTaskE#'><query xmlns='vyn:iq:achievement'/></iq>"},
      {built<ClaimAchievementTask>([](auto& t) { t.ClaimAchievement(kTo, "a1"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks20ClaimAchievementTaskE#'><query xmlns='vyn:iq:claimachievement'>"
       "<id xmlns='vyn:iq:claimachievement'>a1</id></query></iq>"},
      {built<ShareAchievementTask>([](auto& t) { t.ShareAchievement(kTo, "a1"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks20ShareAchievementTaskE#'><query xmlns='vyn:iq:shareachievement'>"
       "<id xmlns='vyn:iq:shareachievement'>a1</id></query></iq>"},
      {built<SendCouponCodeTask>([](auto& t) { t.SendCouponCode(kTo, "abc12"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks18SendCouponCodeTaskE#'><query xmlns='vyn:iq:redeemcoupon'>"
       "<couponcode xmlns='vyn:iq:redeemcoupon'>abc12</couponcode></query></iq>"},
      {built<GetVcardInfoTask>([](auto& t) { t.SendGetVcard({.socialId = "p1", .domain = "guest.example"}, kTo); }),
       "<iq type='get' to='to' id='N16GetVcardInfoTaskE#'><query xmlns='zelvo:game:vcards'>"
       "<domain>guest.example</domain><fb_id>p1</fb_id></query></iq>"},
      {built<GetVcardInfoTask>(
           [](auto& t) { t.SendSetVcard({.pictureBase64 = "QQ==", .nickname = "N", .socialId = "me"}, kTo); }),
       "<iq type='set' to='to' id='N16GetVcardInfoTaskE#'><query xmlns='zelvo:game:vcards'><fb_id>me</fb_id>"
       "<vcard xmlns='zelvo:game:vcards'><PHOTO xmlns='zelvo:game:vcards'><TYPE>png</TYPE><BINVAL>QQ==</BINVAL></PHOTO>"
       "<NICKNAME>N</NICKNAME></vcard></query></iq>"},
      {built<GetGameConfigTask>([](auto& t) { t.GetGameConfig("to"); }),
       "<iq type='get' to='to' id='N9VYN_Tasks17GetGameConfigTaskE#'><query xmlns='game:iq:getgameconfig'/></iq>"},
      {built<GetPdmsTask>([](auto& t) { t.GetPdms(kTo); }),
       "<iq type='get' to='to' id='N11talk_common11GetPdmsTaskE#'><query xmlns='game:iq:pdm'/></iq>"},
      {built<GetLeaderBoardTask>([](auto& t) { t.GetLeaderBoard(kTo, "2"); }),
       "<iq type='get' to='to' id='N11talk_common18GetLeaderBoardTaskE#'><query xmlns='vyn:iq:leaderboard'>"
       "<version xmlns='vyn:iq:leaderboard'>2</version></query></iq>"},
      {built<GetGlobalLeaderBoardTask>([](auto& t) { t.GetGlobalLeaderBoard(kTo, "2"); }),
       "<iq type='get' to='to' id='N11talk_common24GetGlobalLeaderBoardTaskE#'><query xmlns='vyn:iq:globalleaderboard'>"
       "<version xmlns='vyn:iq:globalleaderboard'>2</version></query></iq>"},
      {built<GetPlayerInfoTask>([](auto& t) { t.GetPlayerInfo(kTo, "", "2"); }),
       "<iq type='set' to='to' id='N10game_tasks17GetPlayerInfoTaskE#'><query xmlns='vyn:iq:playerinfo'>"
       "<version xmlns='vyn:iq:playerinfo'>2</version><player/></query></iq>"},
      {built<GamePromotionsTask>([](auto& t) { t.GetPromotionalGames(kTo, "android"); }),
       "<iq type='get' to='to' id='N18GamePromotionsTaskE#'><query xmlns='game:iq:promotions'>"
       "<platform xmlns='game:iq:promotions'>android</platform></query></iq>"},
      {built<FacebookInvitationTask>([](auto& t) { t.SendFacebookInvitation("p", "r1", kTo); }),
       "<iq type='get' to='to' id='N22FacebookInvitationTaskE#'><query xmlns='game:iq:facebook:invitation'>"
       "<player xmlns='game:iq:facebook:invitation'>p</player>"
       "<requestid xmlns='game:iq:facebook:invitation'>r1</requestid></query></iq>"},
      {built<GameChatActionsTask>([](auto& t) { t.performChatActionFor("to", "p", "block"); }),
       "<iq type='set' to='to' id='N11talk_common19GameChatActionsTaskE#'><query xmlns='game:iq:chatactions'>"
       "<playerid xmlns='game:iq:chatactions'>p</playerid><block xmlns='game:iq:chatactions'/></query></iq>"},
      {built<GameChatActionsTask>([](auto& t) { t.performChatActionFor("to", "p", "Block"); }),
       "<iq type='set' to='to' id='N11talk_common19GameChatActionsTaskE#'><query xmlns='game:iq:chatactions'>"
       "<playerid xmlns='game:iq:chatactions'>p</playerid></query></iq>"},
  });
}

// Two kinds of id occur here. The theme tasks and the games list start theirs with the plain class
// name, the others with the mangled one.
TEST(Requests, Stores) {
  // A receipt is given an empty address and so has no to attribute. Its token is Base64 of the
  // receipt text, where "{}" becomes "e30=", and the signature goes out unchanged. The second
  // device id is passed last but written right after the first. A theme purchase sends only the
  // index, and index "0" is left out entirely; the other two values do not reach the wire. Neither
  // does the hash handed to the two requests for store items.
  check({
      {built<GetProductListTask>([](auto& t) { t.GetProductList(kTo, "android"); }),
       "<iq type='get' to='to' id='N11talk_common18GetProductListTaskE#'><query xmlns='game:iq:productlist'>"
       "<platform>android</platform></query></iq>"},
      {built<PaymentRecieptTask>([](auto& t) { t.SendPaymentReceipt({}, "d1", "{}", "sig", "android", "d2"); }),
       "<iq type='set' id='N11talk_common18PaymentRecieptTaskE#'><query xmlns='zelvo:iq:payment'>"
       "<deviceid>d1</deviceid><deviceid_secondary>d2</deviceid_secondary><platform>android</platform>"
       "<token>e30=</token><signature>sig</signature><inappversion>v3</inappversion></query></iq>"},
      {built<BuyForTestingTask>([](auto& t) { t.TestInapp(kTo, "p"); }),
       "<iq type='set' to='to' id='N9VYN_Tasks17BuyForTestingTaskE#'><query xmlns='game:iq:testinapp'>"
       "<productid xmlns='game:iq:testinapp'>p</productid></query></iq>"},
      {built<GetThemeStoreHashTask>([](auto& t) { t.GetThemeStoreHash("to"); }),
       "<iq type='get' to='to' id='GetThemeStoreHashTask#'><query xmlns='game:iq:themehash'/></iq>"},
      {built<GetThemeStoreItemsTask>([](auto& t) { t.GetThemeStoreItems("to", "h"); }),
       "<iq type='get' to='to' id='GetThemeStoreItemsTask#'><query xmlns='game:iq:themeitems'/></iq>"},
      {built<GamePurchaseThemeTask>([](auto& t) { t.purchaseTheme("to", "n", "4", "9"); }),
       "<iq type='get' to='to' id='GamePurchaseThemeTask#'><query xmlns='game:iq:purchasetheme'>"
       "<index xmlns='game:iq:purchasetheme'>4</index></query></iq>"},
      {built<GamePurchaseThemeTask>([](auto& t) { t.purchaseTheme("to", "n", "0", "9"); }),
       "<iq type='get' to='to' id='GamePurchaseThemeTask#'><query xmlns='game:iq:purchasetheme'/></iq>"},
      {built<GetGamesListTask>([](auto& t) { t.GetGamesList(kTo); }),
       "<iq type='get' to='to' id='GetGamesListTask#'><query xmlns='game:iq:list'/></iq>"},
      {built<GetGiftStoreHashTask>([](auto& t) { t.GetGiftStoreHash(kTo); }),
       "<iq type='get' to='to' id='N11talk_common20GetGiftStoreHashTaskE#'><query xmlns='game:iq:giftshash'/></iq>"},
      {built<GetGiftStoreItemsTask>([](auto& t) { t.GetGiftStoreItems(kTo, "h"); }),
       "<iq type='get' to='to' id='N11talk_common21GetGiftStoreItemsTaskE#'><query xmlns='game:iq:giftitems'/></iq>"},
      {built<BuyGiftItemTask>([](auto& t) {
         // Two friends give two friend_id elements in one request. The empty cost is still
         // written, as an empty element, unlike the theme index of "0".
         t.BuyGiftItem(kTo, {"t", {"a", "b"}, "2", ""});
       }),
       "<iq type='set' to='to' id='N11talk_common15BuyGiftItemTaskE#'><query xmlns='game:iq:giftbuy'>"
       "<table_id xmlns='game:iq:giftbuy'>t</table_id><friend_id xmlns='game:iq:giftbuy'>a</friend_id>"
       "<friend_id xmlns='game:iq:giftbuy'>b</friend_id><index xmlns='game:iq:giftbuy'>2</index>"
       "<cost xmlns='game:iq:giftbuy'/></query></iq>"},
  });
}

// Covers the requests defined by XMPP itself, whose ids have a short fixed prefix instead of a
// class name, apart from the device token, which uses its plain class name. SubscriptionOutTask
// has no number at all: its id is ADD each time, so two such requests cannot be told apart by id.
TEST(Requests, StandardXmpp) {
  // Has a resource so that the cases show who strips it. It is static so that the lambdas below
  // can use it without a capture.
  static const xmpp::Jid kFriend("f@host/phone");
  using enum DiscoQueryType;
  // Roster and vCard requests reduce the friend to f@host. SubscriptionOutTask keeps the full
  // address it is handed as a string, and a password change keeps it in the to attribute while
  // taking the part before the @ as user name. Removing a friend is the same roster request with
  // subscription='remove' and no name. A vCard written without a recipient has no to attribute,
  // and a picture that is not set leaves no element behind. Asking for Register through SendGet
  // yields an iq without any query.
  check({
      {built<RosterOutTask>([](auto& t) { t.Send(); }),
       "<iq type='get' id='roster#'><query xmlns='jabber:iq:roster'/></iq>"},
      {built<RosterOutTask>([](auto& t) { t.SendRequest(kFriend, true, "F"); }),
       "<iq type='set' id='roster#'><query xmlns='jabber:iq:roster'><item jid='f@host' name='F'/></query></iq>"},
      {built<RosterOutTask>([](auto& t) { t.SendRequest(kFriend, false, ""); }),
       "<iq type='set' id='roster#'><query xmlns='jabber:iq:roster'><item jid='f@host' "
       "subscription='remove'/></query></iq>"},
      {built<SubscriptionOutTask>([](auto& t) { t.Send(kTo, "f@host/phone"); }),
       "<iq type='set' to='to' id='ADD'><query xmlns='jabber:iq:roster'><item jid='f@host/phone'/></query></iq>"},
      {built<VCardTask>([](auto& t) { t.SendGet(kFriend); }),
       "<iq type='get' to='f@host' id='vcard#'><vCard xmlns='vcard-temp'/></iq>"},
      {built<VCardTask>([](auto& t) { t.SendSet({.nickname = "N"}); }),
       "<iq type='set' id='vcard#'><vCard xmlns='vcard-temp'><NICKNAME>N</NICKNAME></vCard></iq>"},
      {built<DiscoInfoTask>([](auto& t) { t.Send(Items, kTo); }),
       "<iq type='get' to='to' id='disco#'><query xmlns='http://jabber.org/protocol/disco#items'/></iq>"},
      {built<DiscoInfoTask>([](auto& t) { t.SendGet(Register, kTo); }), "<iq type='get' to='to' id='disco#'/>"},
      {built<DiscoInfoTask>([](auto& t) { t.ChangePassword(kFriend, "pw"); }),
       "<iq type='set' to='f@host/phone' id='disco#'><query xmlns='jabber:iq:register'>"
       "<username>f</username><password>pw</password></query></iq>"},
      {built<DiscoInfoTask>([](auto& t) { t.SendRequestUnregister(Unregister, kTo); }),
       "<iq type='set' to='to' id='disco#'><query xmlns='jabber:iq:register'><remove/></query></iq>"},
      {built<SetDeviceTokenTask>([](auto& t) { t.SendSetDeviceToken("T"); }),
       "<iq type='set' id='SetDeviceTokenTask#'><query xmlns='jabber:iq:deviceid'><token>T</token></query></iq>"},
  });
}

// Builds one request and returns its id with the real number, which the cases above replace by #.
// Task has to be named by the caller, since it cannot be deduced from a generic lambda.
template <class Task>
std::string idOf(const std::function<void(Task&)>& build) {
  // A new task for each call, so a number that keeps rising cannot come from the task object.
  Task task;
  build(task);
  // Reads the stanza the task has kept, without sending it. The id is returned as a string of its
  // own, because the task ends here.
  return task.KeptStanza()->attr("id");
}

// The expected numbers depend on the order of the lines: each call uses one up, so inserting or
// moving a request shifts the ones after it. They also need counters that start at zero.
TEST(RequestIds, CountFromZeroByResultTypeOrByPrefix) {
  using testing::EndsWith;
  EXPECT_THAT(idOf<JoinPrivateGameTask>([](auto& t) { t.JoinPrivateGame(kTo, "1"); }), EndsWith("E0"));
  // Again 0, although a request was built just before: the two tasks have different result types,
  // and so separate counters.
  EXPECT_THAT(idOf<GetPdmsTask>([](auto& t) { t.GetPdms(kTo); }), EndsWith("E0"));
  // A different class, yet it gets 1, because its result type has been counted once already.
  EXPECT_THAT(idOf<BidSelectionNotifierTask>([](auto& t) { t.BidSelectionNotifier("to", 1); }), EndsWith("E1"));
  // Reaches 2 by sharing the counter of the line before, even though the two classes live in
  // different namespaces.
  EXPECT_THAT(idOf<GetGiftStoreHashTask>([](auto& t) { t.GetGiftStoreHash(kTo); }), EndsWith("E2"));

  // Tasks with a fixed prefix count by that prefix, apart from the result types above.
  EXPECT_EQ(idOf<RosterOutTask>([](auto& t) { t.Send(); }), "roster0");
  EXPECT_EQ(idOf<VCardTask>([](auto& t) { t.SendGet(kTo); }), "vcard0");
  // The vCard request in between did not use up a roster number, so this is 1 and not 2.
  EXPECT_EQ(idOf<RosterOutTask>([](auto& t) { t.Send(); }), "roster1");
}

}  // namespace
