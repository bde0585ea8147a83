/*
 * Plays hand-written IQ stanzas to the account tasks and compares what they deliver with literal
 * values. Answers to requests go through replied<Task>, messages the server sends unasked go
 * through pushed<Listener>, and both return the delivered value. The admin message test drives a
 * wire::Runner itself, because it needs several messages to reach one and the same listener.
 * FieldsAre matches by position, so the member order of the result structs is part of these
 * expectations: adding or moving a member means changing the lists here.
 */
#include "protocol/account/achievement_tasks.h"
#include "protocol/account/admin_message_tasks.h"
#include "protocol/account/chat_action_task.h"
#include "protocol/account/config_tasks.h"
#include "protocol/account/coupon_tasks.h"
#include "protocol/account/leaderboard_tasks.h"
#include "protocol/account/promotion_tasks.h"
#include "protocol/account/shop_tasks.h"
#include "protocol/account/wallet_listener.h"
#include "tests/protocol/wire.h"
#include "tests/support/caught_exceptions.h"

namespace {

using namespace game_tasks;
using namespace talk_common;
using namespace testing;
using namespace VYN_Tasks;
using wire::delivered;
using wire::kEmptyResult;
using wire::kStandardError;
using wire::pushed;
using wire::replied;

// Runs the same five replies through any request task whose result has an error member. The task's
// own error element must sit directly under the iq and carry the task's namespace; other error
// replies give defaultText.
template <class Task>
void checkError(const std::string& ns, std::string_view defaultText) {
  // The checks are shared by all tasks, so a failure needs the namespace to show which one broke.
  SCOPED_TRACE(ns);
  EXPECT_EQ(replied<Task>("<iq type='error'><error xmlns='" + ns + "'>no</error></iq>").error, "no");
  // An own error element without text still wins over the default, so an empty error text does not
  // by itself prove success.
  EXPECT_EQ(replied<Task>("<iq type='error'><error xmlns='" + ns + "'/></iq>").error, "");
  // This error inherits the right namespace from the query around it. Only its depth is wrong, and
  // that is enough to fall back to the default.
  EXPECT_EQ(replied<Task>("<iq type='error'><query xmlns='" + ns + "'><error>no</error></query></iq>").error,
            defaultText);
  EXPECT_EQ(replied<Task>(kStandardError).error, defaultText);
  // A result without content is a success and must not pick up the default text.
  EXPECT_EQ(replied<Task>(kEmptyResult).error, "");
}

TEST(AccountReplies, OnlyTheTasksOwnErrorUnderTheIqReplacesTheDefaultText) {
  // The texts are compared character for character, spelling included, so rewording one in a task
  // means changing it here, and for this one in the facade test as well.
  checkError<GetAllAchievementsTask>("vyn:iq:achievement", "Error occured while retreiving achievement list");
  // With an empty default, the fallback replies are expected to give an empty text too.
  checkError<ClaimAchievementTask>("vyn:iq:claimachievement", "");
  checkError<ShareAchievementTask>("vyn:iq:shareachievement", "An error occured while sharing achievement");
  checkError<SendCouponCodeTask>("vyn:iq:redeemcoupon", "An error occured while sending coupon code");
  checkError<GetGameConfigTask>("game:iq:getgameconfig", "Error occured while retreiving game config list");
  checkError<GetLeaderBoardTask>("vyn:iq:leaderboard", "Error retrieving leaderboard");
  checkError<GetGlobalLeaderBoardTask>("vyn:iq:globalleaderboard", "Error retrieving leaderboard");
  checkError<GetProductListTask>("game:iq:productlist", "Error occured while retreiving product list");
  checkError<BuyForTestingTask>("game:iq:testinapp", "");
}

TEST(Achievements, RepliesAndPushes) {
  // The expected order is that of the struct, not of the stanza: url is sent third but stands
  // seventh, after xp. The bare second achievement still makes an entry, which the wildcard
  // accepts.
  EXPECT_THAT(replied<GetAllAchievementsTask>(R"(<iq type='result'><query xmlns='vyn:iq:achievement'><achievement>
    <id>a1</id><name>Lucky</name><url>u</url><description>d</description><reward>50</reward><status>locked</status>
    <xp>7</xp><share_reward>5</share_reward><progress_numerator>1</progress_numerator>
    <progress_denominator>3</progress_denominator></achievement><achievement/></query></iq>)")
                  .achievements,
              ElementsAre(FieldsAre("a1", "Lucky", "d", "50", "locked", "7", "u", "1", "3", "5"), _));
  EXPECT_EQ(replied<ClaimAchievementTask>(R"(<iq type='result'><query xmlns='vyn:iq:claimachievement'><id>a1</id>
    </query></iq>)")
                .id,
            "a1");
  EXPECT_EQ(replied<ShareAchievementTask>(R"(<iq type='result'><query xmlns='vyn:iq:shareachievement'><id>a1</id>
    </query></iq>)")
                .id,
            "a1");
  // The push fills the same fields from other elements: title, not description, lands in the third
  // place, and money, not reward, in the fourth. So "t" and "50" are expected, while "d" and "9"
  // are dropped.
  EXPECT_THAT(pushed<AchievementListener>(R"(<iq type='set'><query xmlns='vyn:iq:achievementstatus'><id>a1</id>
    <name>Lucky</name><url>u</url><title>t</title><description>d</description><money>50</money><reward>9</reward>
    <xp>7</xp><status>unlocked</status></query></iq>)"),
              FieldsAre("a1", "Lucky", "t", "50", "unlocked", "7", "u", "", "", ""));
  // A progress push delivers just the id and the two progress numbers. The name is sent here to
  // show that it is left out, so such an entry cannot replace a full achievement.
  EXPECT_THAT(pushed<AchievementProgressListener>(R"(<iq type='set'><query xmlns='vyn:iq:achievementsprogress'>
    <achievement><id>a1</id><name>n</name><progress_numerator>2</progress_numerator>
    <progress_denominator>3</progress_denominator></achievement></query></iq>)")
                  .achievements,
              ElementsAre(FieldsAre("a1", "", "", "", "", "", "", "2", "3", "")));
}

TEST(Coupons, RepliesAndPushes) {
  EXPECT_EQ(replied<SendCouponCodeTask>(R"(<iq type='result'><query xmlns='vyn:iq:redeemcoupon'>
    <couponcode>abc12</couponcode></query></iq>)")
                .code,
            "abc12");
  EXPECT_THAT(
      pushed<CouponRedeemSuccessListener>(R"(<iq type='set'><query xmlns='vyn:iq:broadcast:redeemedcouponstatus'>
    <message>m</message><incentive_chips>500</incentive_chips></query></iq>)"),
      FieldsAre("m", "500"));
  // Each sharing block contributes its deep link, but the message comes from fb_sharing alone: "m"
  // is delivered and the "unread" of the first block is not.
  EXPECT_THAT(pushed<GetInviteInfoListener>(R"(<iq type='set'><query xmlns='vyn:iq:inviteinfo'><invite_feature_info>
    <invite_incentive>500</invite_incentive><invite_code>c</invite_code>
    <watsapp_sharing><deep_link>w</deep_link><msg>unread</msg></watsapp_sharing>
    <fb_sharing><deep_link>f</deep_link><msg>m</msg></fb_sharing><other_sharing><deep_link>o</deep_link></other_sharing>
    <consumed_msg>used</consumed_msg></invite_feature_info></query></iq>)"),
              FieldsAre("500", "c", "w", "f", "o", "m", "used", ""));
}

TEST(Wallet, ListsPublicTablesBackwardsThenLockedThenUnlockedOnes) {
  // The stanza places private tables before public ones and unlocked levels before locked ones,
  // the reverse of the expected list, so plain document order would fail. The costs also cover
  // number parsing: "500chips" gives 500, an empty cost gives 0, and a negative one is kept.
  const auto wallet = pushed<PlayerUpdateMoneyListenerTask>(R"(<iq type='set'><query xmlns='vyn:iq:updatemoney'>
    <money>10000</money><message>m</message><level>4</level><xp>7</xp><ticketcost>9</ticketcost>
    <private_table><unlockedlevels><table><tablecost>-20</tablecost></table></unlockedlevels>
      <lockedlevels><table><tablecost/></table></lockedlevels></private_table>
    <public_table><table><tablecost>500chips</tablecost></table>
      <table><tablecost>1000</tablecost><snakebite>1</snakebite><ladderclimb>2</ladderclimb><housecharge>3</housecharge>
        <goti_peetna>4</goti_peetna><jackpot>5</jackpot><betwin>6</betwin></table></public_table>
    <public_table_infinite><table><num_betunit msg='nm' status='ns'>1</num_betunit>
      <lad_betunit msg='lm' status='ls'>2</lad_betunit><goti_betunit msg='gm' status='gs'>3</goti_betunit>
      <goti_peetna>4</goti_peetna><ladderclimb>5</ladderclimb><jackpot>6</jackpot><dicebetcharge>7</dicebetcharge>
      <dicebetwin>8</dicebetwin></table></public_table_infinite>
    <public_table_infinite_error>closed</public_table_infinite_error>
    <playbtn1><name>Play</name><mode>classic</mode><show>true</show></playbtn1><playbtn2><show>True</show></playbtn2>
    </query></iq>)");
  // Only the exact word "true" shows a button, so "True" on the second one gives false. In the
  // endless table the three bet units run number, ladder, goti, but their messages and statuses
  // run ladder, goti, number.
  EXPECT_THAT(wallet, FieldsAre("10000", "m", "4", "7", "9", "closed", Optional(FieldsAre("Play", "classic", true)),
                                Optional(FieldsAre("", "", false)),
                                Optional(FieldsAre(1, 2, 3, 4, 5, 6, 7, 8, "lm", "gm", "nm", "ls", "gs", "ns")), _));
  // The two public tables come out as 1000 then 500, last one first, followed by the locked level,
  // marked true, and the unlocked one. Braces that stop early leave the remaining charges at their
  // defaults.
  EXPECT_EQ(wallet.tableCosts, (std::vector<tableCostsInfoStruct>{
                                   {false, 1000, 1, 2, 3, 4, 5, 6}, {false, 500}, {true, 0}, {false, -20}}));
}

// The stanza does hold an endless table, its error text and a button. Without a private_table
// element none of them is delivered, and only the money comes through.
TEST(Wallet, WithoutPrivateTablesHasNoEndlessOfferAndNoButtons) {
  EXPECT_THAT(
      pushed<PlayerUpdateMoneyListenerTask>(R"(<iq type='set'><query xmlns='vyn:iq:updatemoney'><money>5</money>
    <public_table_infinite><table/></public_table_infinite><public_table_infinite_error>e</public_table_infinite_error>
    <playbtn1/></query></iq>)"),
      FieldsAre("5", "", "", "", "", "", Eq(std::nullopt), Eq(std::nullopt), Eq(std::nullopt), Eq(std::nullopt)));
}

// The listener's callback still runs for a type other than set, but with an empty wallet. A
// receiver therefore has to cope with empty strings and absent optionals.
TEST(Wallet, OfAnIqOfAnotherTypeIsDeliveredEmpty) {
  EXPECT_THAT(
      pushed<PlayerUpdateMoneyListenerTask>(R"(<iq type='get'><query xmlns='vyn:iq:updatemoney'><money>5</money>
    <level>3</level><public_table><table><tablecost>1</tablecost></table></public_table></query></iq>)"),
      FieldsAre("", "", "", "", "", "", Eq(std::nullopt), Eq(std::nullopt), Eq(std::nullopt), Eq(std::nullopt)));
}

TEST(AccountReplies, ConfigurationAndPhrases) {
  // Each value is its own position in the stanza, so two swapped settings would show at once. The
  // fourteenth field is the error text, empty on success.
  EXPECT_THAT(replied<GetGameConfigTask>(R"(<iq type='result'><query xmlns='game:iq:getgameconfig'>
    <tutorial>1</tutorial><tutorial_satta>2</tutorial_satta><tnc>3</tnc><rateurl_and>4</rateurl_and><help>5</help>
    <ratemsg>6</ratemsg><rateurl_ios>7</rateurl_ios><faq>8</faq><ach_share_url>9</ach_share_url>
    <sharevia_url>10</sharevia_url><sharevia_list>11</sharevia_list><sharevia_msg>12</sharevia_msg>
    <tips_url>13</tips_url></query></iq>)"),
              FieldsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", ""));
  // An empty phrase keeps its place in the list.
  EXPECT_THAT(replied<GetPdmsTask>(R"(<iq type='result'><query xmlns='game:iq:pdm'><pdm>Hi</pdm><pdm/><pdm>Bye</pdm>
    </query></iq>)")
                  .phrases,
              ElementsAre("Hi", "", "Bye"));
  // Phrases inside an error reply are ignored, even though they are well formed.
  EXPECT_THAT(replied<GetPdmsTask>(R"(<iq type='error'><query xmlns='game:iq:pdm'><pdm>Hi</pdm></query></iq>)").phrases,
              IsEmpty());
}

TEST(AccountReplies, LeaderboardAndPlayerCard) {
  // The rank is read from an attribute, the rest from child elements. A leader without a rank is
  // still listed, with empty strings for whatever was not sent.
  EXPECT_THAT(replied<GetGlobalLeaderBoardTask>(R"(<iq type='result'><query xmlns='vyn:iq:globalleaderboard'>
    <leader rank='1'><level>4</level><user>a</user><name>Asha</name><gender>f</gender><hash>h</hash><money>90</money>
    <image>u</image><nagmani>2</nagmani></leader><leader><name>B</name></leader></query></iq>)")
                  .rows,
              ElementsAre(FieldsAre("1", "a", "Asha", "f", "h", "90", "4", "u", "2", false),
                          FieldsAre("", "", "B", "", "", "", "", "", "", false)));
  // The sender is delivered with its resource, ahead of the player's own values.
  EXPECT_THAT(replied<GetPlayerInfoTask>(R"(<iq type='result' from='t7@game.lorba.test/r'>
    <query xmlns='vyn:iq:playerinfo'><player>a</player><name>Asha</name><money>1</money><xppercentage>2</xppercentage>
    <level>3</level><wins>4</wins><gamewonpercentage>5</gamewonpercentage><betwonpercentage>6</betwonpercentage>
    <jackpots>7</jackpots><nagmani>8</nagmani></query></iq>)"),
              FieldsAre("t7@game.lorba.test/r", "a", "Asha", "1", "2", "3", "4", "5", "6", "7", "8", ""));
  // A refused request still tells whose card was asked for: the sender and the player survive,
  // while the name sent along is dropped.
  EXPECT_THAT(replied<GetPlayerInfoTask>(R"(<iq type='error' from='game.lorba.test'><query xmlns='vyn:iq:playerinfo'>
    <player>a</player><name>Asha</name></query></iq>)"),
              FieldsAre("game.lorba.test", "a", "", "", "", "", "", "", "", "", "", ""));
}

TEST(AdminMessage, OrdersItsDaysAndKeepsTheFirstAmountOfEach) {
  // The bonuses come out ordered by day, so the one sent last, whose absent day counts as 0, is
  // first. Day 3 appears twice and keeps 30, not 99. The empty time_left gives 0, and 5000000000
  // shows that amounts need more than 32 bits.
  EXPECT_THAT(pushed<GameAdminMessageListenerTask>(R"(<iq type='set'><query xmlns='zelvo:game:adminmessage'>
    <type>daily_reward</type><heading>h</heading><subheading>s</subheading><positivebtn>p</positivebtn>
    <negativebtn>n</negativebtn><message>m</message><offer>o</offer><action_url>u</action_url><tapjoy>t</tapjoy>
    <offerwall>w</offerwall><today>3</today><time_left/>
    <loyalty_bonus><day>3</day><amount>30</amount></loyalty_bonus>
    <loyalty_bonus><day>3</day><amount>99</amount></loyalty_bonus>
    <loyalty_bonus><amount>5000000000</amount></loyalty_bonus></query></iq>)"),
              FieldsAre("daily_reward", "h", "s", "p", "n", "m", "o", "u", "t", "w", 3, 0,
                        ElementsAre(Pair(0, 5'000'000'000), Pair(3, 30)), _));
}

TEST(AdminMessage, WithABadNumberIsAcknowledgedAndLostAlone) {
  // Four of the messages below make the listener throw, which this test wants.
  support::expectCaughtExceptions();
  // Declared before the runner, so the counter outlives the listener whose callback refers to it.
  int deliveries = 0;
  auto listener = std::make_unique<GameAdminMessageListenerTask>();
  // The callback has to be set first, since start takes over the listener.
  listener->SetCallback([&](const auto&) { ++deliveries; });
  wire::Runner runner;
  runner.start(std::move(listener));

  // The first four contents are bad: two are not numbers, 3000000000 is above the 32-bit limit of
  // 2147483647, and one bonus has an empty day and no amount. The good one comes last to prove
  // that the listener is still at work after the failures.
  for (const std::string content :
       {"<today>x</today>", "<time_left>3000000000</time_left>", "<loyalty_bonus><day/></loyalty_bonus>",
        "<loyalty_bonus><amount>x</amount></loyalty_bonus>", "<type>rateus</type>"}) {
    runner.receive("<iq type='set' id='m'><query xmlns='zelvo:game:adminmessage'>" + content + "</query></iq>");
    // The server gets its plain result even when the content could not be read.
    EXPECT_EQ(runner.takeSent(), R"(<iq type="result" id="m"/>)") << content;
  }
  // Four messages threw and one was delivered, so a bad message costs nothing but itself.
  EXPECT_EQ(runner.exceptions(), 4);
  EXPECT_EQ(deliveries, 1);
}

TEST(AccountPushes, AnalyticsParametersAndSocialPost) {
  EXPECT_THAT(pushed<AnalyticsParameterTask>(R"(<iq type='set'><query xmlns='game:iq:analyticsparameters'>
    <level>1</level><chips>2</chips><is_paid_user>3</is_paid_user><is_first_time_login>4</is_first_time_login>
    <keys_ini_url>5</keys_ini_url><events_ini_url>6</events_ini_url></query></iq>)"),
              FieldsAre("1", "2", "3", "4", "5", "6"));
  // The post is delivered as a bare string, and the same content in an iq of type get gives an
  // empty one.
  EXPECT_EQ(
      pushed<GameFBPostListenerTask>(R"(<iq type='set'><query xmlns='game:iq:fbpost'><post>p</post></query></iq>)"),
      "p");
  EXPECT_EQ(
      pushed<GameFBPostListenerTask>(R"(<iq type='get'><query xmlns='game:iq:fbpost'><post>p</post></query></iq>)"),
      "");
}

TEST(AccountReplies, PromotionsAndInvitationReport) {
  // The result is the list itself, and an app without any details still takes a place in it.
  EXPECT_THAT(replied<GamePromotionsTask>(R"(<iq type='result'><query xmlns='game:iq:promotions'>
    <app><name>n</name><imageurl>i</imageurl><applink>l</applink></app><app/></query></iq>)"),
              ElementsAre(FieldsAre("n", "i", "l"), FieldsAre("", "", "")));
  // The task is kept in a variable because its result is the request id it was given. Even an
  // error reply yields "r1", so the caller can tell which report has ended.
  FacebookInvitationTask report;
  report.SendFacebookInvitation("p", "r1", wire::kService);
  EXPECT_EQ(replied(report, kStandardError), "r1");
}

TEST(AccountReplies, ChatAction) {
  // When both elements are present, unblock is the action reported.
  EXPECT_THAT(replied<GameChatActionsTask>(R"(<iq type='result' from='t7@game.lorba.test/r'>
    <query xmlns='game:iq:chatactions'><playerid>p</playerid><unblock/><block/></query></iq>)"),
              Optional(FieldsAre(wire::kTable, "p", "unblock", "")));
  // A result without a query delivers no value at all, whereas an error does deliver one, holding
  // only the sender.
  EXPECT_FALSE(replied<GameChatActionsTask>(kEmptyResult));
  EXPECT_THAT(replied<GameChatActionsTask>(kStandardError), Optional(FieldsAre("game.lorba.test", "", "", "")));
}

}  // namespace
