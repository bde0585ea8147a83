#include "protocol/reader.h"
#include "protocol/table/bet_tasks.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/roll_tasks.h"
#include "protocol/table/table_listeners.h"
#include "protocol/table/turn_listeners.h"
#include "protocol/table/winner_listener.h"
#include "tests/protocol/wire.h"
#include "tests/support/caught_exceptions.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace VYN_Tasks;
using wire::kTable;
using wire::pushed;
using BetKind = SnakeLadder::InfinteModeBetType;

std::string tablePush(const std::string& ns, const std::string& content) {
  return "<iq type='set' id='p1' from='t7@game.lorba.test/r'><query xmlns='" + ns + "'>" + content + "</query></iq>";
}

TEST(Snapshot, OfAClassicTableIgnoresWhatBelongsToTheEndlessMode) {
  wire::setDate(1000'500'900us);
  const auto table = pushed<TableInformationListenerTask>(R"(
    <iq type='set' id='p1' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:tableinfo'>
      <mode>classic</mode><type>private</type><tablestate>notify_turn</tablestate><playercount>9</playercount>
      <maxtimeout>30000</maxtimeout><timeout>12000</timeout><player_turn>a</player_turn><leader>b</leader>
      <admin>c</admin><bootvalue>1000</bootvalue><pot_money>2000</pot_money>
      <betcategory name='G' unit='bad' odds='2'>goti</betcategory>
      <player><playerid>a</playerid><tutorial>true</tutorial><position>17</position><money_left>9000</money_left>
        <start_money>10000</start_money><bet>3</bet><playercolor>2</playercolor><name>Asha</name>
        <moneywon>5</moneywon><gotibetstatus>active</gotibetstatus><bet_category type='goti'/></player>
      <player><playerid>b</playerid><money_left>70</money_left><money>1</money></player>
    </query></iq>)");

  EXPECT_THAT(table, FieldsAre(kTable, "private", "notify_turn", 982.5, 1012.5, "a", "b", "2000", "2", "1000", "c",
                               "false", SnakeLadder::GameMode::Classic, SizeIs(2), Eq(std::nullopt)));
  EXPECT_THAT(table.players.at(0), FieldsAre("", "a", "2", "17", "Asha", "9000", "10000", "3", "", "true", "", "", "",
                                             "0", Eq(std::nullopt)));
  EXPECT_EQ(table.players.at(1).start_money, "70");
  EXPECT_EQ(table.players.at(1).tutorial, "false");
}

TEST(Snapshot, OfAnEndlessTableHasCategoriesAndStandingBets) {
  const auto table = pushed<TableInformationListenerTask>(R"(
    <iq type='set' id='p1' from='t7@game.lorba.test'><query xmlns='vyn:iq:tableinfo'>
      <mode>infinite</mode><maxtimeout>30000</maxtimeout>
      <betcategory name='Number' unit='100' odds='9.5,12'>number</betcategory>
      <betcategory name='Ladder' unit='300' odds='2.5'>ladder</betcategory><betcategory>snake</betcategory>
      <player><ladderbetstatus>l</ladderbetstatus><gotibetstatus>g</gotibetstatus><numberbetstatus>n</numberbetstatus>
        <moneywon>-40</moneywon>
        <bet_category type='number'><betplaced_number>5,17</betplaced_number><betplaced_amount>100</betplaced_amount>
          <betwining_amount>950,1</betwining_amount></bet_category>
        <bet_category type='goti'><betplaced>200</betplaced><betwining>600</betwining></bet_category></player>
      <player/>
    </query></iq>)");

  EXPECT_EQ(table.mode, SnakeLadder::GameMode::Infinite);
  EXPECT_EQ(table.turnStart, 0);
  EXPECT_EQ(table.turnEnd, 0);
  EXPECT_THAT(
      table.bettingInfo.value(),
      FieldsAre(Optional(FieldsAre(BetKind::Number, 100, "Number", ElementsAreArray(std::array<float, 100>{9.5f, 12}))),
                Eq(std::nullopt), Optional(FieldsAre(BetKind::Ladder, 300, "Ladder", 2.5f))));

  const PlayerInfoStruct& seat = table.players.at(0);
  EXPECT_THAT(std::tie(seat.ladderBetStatus, seat.gotiBetStatus, seat.numberBetStatus, seat.moneywon),
              FieldsAre("l", "g", "n", "-40"));
  EXPECT_THAT(seat.betInfo.value(),
              FieldsAre(Optional(FieldsAre(BetKind::Number, ElementsAre(FieldsAre(5, 100, 950), FieldsAre(17, 0, 1)))),
                        Optional(FieldsAre(BetKind::Goti, 200, 600)), Eq(std::nullopt)));
  EXPECT_FALSE(table.players.at(1).betInfo);
}

TEST(Snapshot, KeepsTheOddsOfTheFirstHundredSquares) {
  std::string odds;
  for (int square = 1; square <= 120; ++square) odds += std::to_string(square) + ",";
  const auto table = pushed<TableInformationListenerTask>(tablePush(
      "vyn:iq:tableinfo", "<mode>infinite</mode><betcategory unit='1' odds='" + odds + "'>number</betcategory>"));
  EXPECT_EQ(table.bettingInfo.value().number.value().odds.back(), 100);
}

TEST(TablePushes, SeatAdminAndStart) {
  EXPECT_THAT(
      pushed<SeatUpdateListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:updateseat'><player><playerid>a</playerid>
      <position>0</position><bet>1</bet><playercolor>4</playercolor><name>Asha</name><money_left>50</money_left>
      <tutorial>true</tutorial></player><player><playerid>b</playerid></player></query></iq>)"),
      FieldsAre(kTable, "a", "4", "0", "Asha", "50", "50", "1", "", "false", "", "", "", "0", Eq(std::nullopt)));
  EXPECT_THAT(pushed<SessionScreenAdminListener>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:updateadmin'><admin>a</admin><error>e</error>
    </query></iq>)"),
              FieldsAre(kTable, "a", "e"));
  EXPECT_THAT(pushed<GameStartListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:startgame'><boot>1000</boot>
      <pot_money>2000</pot_money></query></iq>)"),
              FieldsAre(kTable, "1000", "2000", ""));
}

TEST(TablePushes, TurnsAndBettingWindowsStartNowOnTheDevicesClock) {
  wire::setDate(1000'250'999us);
  EXPECT_THAT(pushed<PlayerTurnListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:broadcast:turn'><player>a</player>
      <timeout>15000</timeout><dicebet_charge>50</dicebet_charge></query></iq>)"),
              FieldsAre(kTable, "a", 1000.25, 1015.25, 50));
  EXPECT_THAT(pushed<PlayerTurnListenerTask>(tablePush("vyn:iq:broadcast:turn", "<dicebet_charge/>")),
              FieldsAre(kTable, "", 0, 0, 0));
  EXPECT_THAT(pushed<BiddingStartTimeListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:broadcast:bettingtime'><timeout>2500.5</timeout>
    </query></iq>)"),
              FieldsAre(kTable, 1000.25, DoubleEq(1002.7505), ""));
}

TEST(TablePushes, UpdatesMoneyAndDebugText) {
  EXPECT_THAT(pushed<TableUpdateListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:tableupdate'><playerkicked>a</playerkicked>
      <auto_dice_roll>b</auto_dice_roll><player_left>c</player_left><error>e</error></query></iq>)"),
              FieldsAre(kTable, "a", "b", "c", "", "e"));
  EXPECT_EQ(pushed<TableUpdateListenerTask>(tablePush("vyn:iq:tableupdate", "<kill/>")).kill, "false");
  EXPECT_EQ(pushed<TableUpdateListenerTask>(tablePush("vyn:iq:tableupdate", "<kill>true</kill>")).kill, "true");
  EXPECT_THAT(pushed<UpdateMoneyOnTable>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='game:iq:broadcast:tablemoneyupdate'><player>a</player>
      <finalmoney>70</finalmoney><moneyx>2</moneyx></query></iq>)"),
              FieldsAre(kTable, "a", "70", "2", ""));
  EXPECT_THAT(
      pushed<DebugMessageListener>(R"(<iq type='get'><query xmlns='vyn:iq:debugmsg'><msg>m</msg></query></iq>)"),
      FieldsAre("m", ""));
}

TEST(TablePushes, Winner) {
  const auto result = pushed<WinnerListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='game:iq:broadcast:winner'><reason>home</reason>
      <winner>a</winner><pot_winner>b</pot_winner><oldmoneywon_by_pot_winner>1</oldmoneywon_by_pot_winner>
      <potmoneyadd>2</potmoneyadd><potmoneyadd>99</potmoneyadd><winbonus>3</winbonus><timeout>4</timeout>
      <moneytohouse>5</moneytohouse><playersDetails>
        <player><id>a</id><name>Asha</name><color>3</color><moneywon name='Net'> -1</moneywon><position>2</position>
          <jackpots>4</jackpots><totalbets>5</totalbets><betswon>6</betswon><ladderclimbs>7</ladderclimbs>
          <snakesbites>8</snakesbites><ladder_won>9</ladder_won><goti_won>10</goti_won><num_won>11</num_won>
          <dice_won>12</dice_won><nagmaniwon>13</nagmaniwon><winnings name='Won'>14</winnings>
          <deductions name='Lost'>15</deductions><chips_for_reload>16</chips_for_reload>
          <current_money>17</current_money><misc_won>18</misc_won></player>
        <player/>
    </playersDetails></query></iq>)");
  ASSERT_THAT(result, FieldsAre(kTable, "home", "a", "b", "1", "2", "3", "4", "5", "", Optional(SizeIs(2))));
  const PlayerResultInfoStruct& p = result.players->front();
  EXPECT_THAT((std::vector{p.id,
                           p.name,
                           p.color,
                           p.moneywon,
                           p.position,
                           p.jackpots,
                           p.totalbets,
                           p.betswon,
                           p.ladderclimbs,
                           p.snakesbites,
                           p.ladder_won,
                           p.goti_won,
                           p.num_won,
                           p.dice_won,
                           p.nagmaniwon,
                           p.winnings,
                           p.deductions,
                           p.chips_for_reload,
                           p.current_money,
                           p.misc_won,
                           p.moneywonLabel,
                           p.winningsLabel,
                           p.deductionsLabel}),
              ElementsAreArray({"a",  "Asha", "3",  " -1", "2",  "4",  "5",  "6",  "7",   "8",   "9",   "10",
                                "11", "12",   "13", "14",  "15", "16", "17", "18", "Net", "Won", "Lost"}));
  EXPECT_EQ(result.players->back().color, "0");

  EXPECT_THAT(pushed<WinnerListenerTask>(tablePush("game:iq:broadcast:winner", "")),
              FieldsAre(kTable, "", "", "", "0", "0", "0", "0", "0", "", Eq(std::nullopt)));
  EXPECT_THAT(pushed<WinnerListenerTask>(tablePush("game:iq:broadcast:winner", "<playersDetails/>")).players,
              Optional(IsEmpty()));
}

TEST(RollOutcome, CarriesEveryConsequence) {
  const auto roll = pushed<DiceNumberListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:dicerollupdate'>
      <dice_roll>6</dice_roll><sixcount>1</sixcount><current_player>a</current_player><newposition>8</newposition>
      <turn_cancel>no</turn_cancel><leader>b</leader>
      <betting_detail><playerwon>b</playerwon><playerwon>a</playerwon><betreward>10</betreward><potsub>20</potsub>
      </betting_detail>
      <ladderclimb_detail><newposition>31</newposition><playeradd>11</playeradd><potsub>21</potsub></ladderclimb_detail>
      <snakebite_detail><newposition>2</newposition><playersub>12</playersub><potadd>22</potadd></snakebite_detail>
      <gotipeetna_detail><winner><player>a</player><playeradd>26</playeradd></winner>
        <loser><player>b</player><player>c</player><playersub>13</playersub></loser></gotipeetna_detail>
      <jackpot_details><player>a</player><playeradd>14</playeradd><potsub>24</potsub><prev_numbers>6,6</prev_numbers>
      </jackpot_details>
      <numbet_winner number='37' amount='250x'>a</numbet_winner><ladbet_winner amount='15'>b</ladbet_winner>
      <betstatus type='ladder' status='old'>b</betstatus><betstatus type='dice' status='active'>a</betstatus>
      <betstatus type='goti' status='g'>b</betstatus><betstatus type='number' status='n'>b</betstatus>
      <betstatus type='ladder' status='l'>b</betstatus>
    </query></iq>)");

  EXPECT_THAT(std::tie(roll.tableJid, roll.currentPlayer, roll.diceValue, roll.sixCount, roll.leader, roll.newPosition,
                       roll.turnCancel, roll.betPotSub, roll.betReward, roll.betWinners),
              FieldsAre(kTable, "a", "6", "1", "b", "8", "no", "20", "10", ElementsAre("b", "a")));
  EXPECT_THAT(roll.ladderClimb, Optional(FieldsAre("31", "11", "21")));
  EXPECT_THAT(roll.snakeBite, Optional(FieldsAre("2", "12", "22")));
  EXPECT_THAT(roll.gotiPeetna, Optional(FieldsAre("a", "26", ElementsAre("b", "c"), "13")));
  EXPECT_THAT(roll.jackpot, Optional(FieldsAre(ElementsAre("a"), "14", "24", "6,6")));
  EXPECT_THAT(roll.betWins,
              Optional(FieldsAre(ElementsAre(FieldsAre("a", 250, 37)), IsEmpty(), ElementsAre(FieldsAre("b", 15)))));
  EXPECT_THAT(roll.buttonStates, ElementsAre(FieldsAre("b", "l", "g", "n"), FieldsAre("a", "", "", "")));
}

TEST(RollOutcome, HasADetailExactlyWhenItsElementIsThere) {
  const auto roll = pushed<DiceNumberListenerTask>(tablePush("vyn:iq:dicerollupdate", "<snakebite_detail/>"));
  EXPECT_TRUE(roll.snakeBite);
  EXPECT_FALSE(roll.ladderClimb || roll.gotiPeetna || roll.jackpot || roll.betWins);
}

TEST(TablePushes, BetsAndOdds) {
  EXPECT_THAT(pushed<BidSelectedListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:dicebetupdate'><player>a</player><bet>3</bet>
    </query></iq>)"),
              FieldsAre(kTable, "a", "3", ""));
  EXPECT_THAT(pushed<InfiniteModeBetUpdateListener>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:betupdate'><player>a</player><type>number</type>
      <totalamount>100</totalamount><betwinning>950</betwinning><number>37</number></query></iq>)"),
              FieldsAre(kTable, BetKind::Number, "a", 100, 950, 37));
  EXPECT_THAT(
      pushed<InfiniteModeBetUpdateListener>(tablePush("vyn:iq:betupdate", "<type>ladder</type><number>x</number>")),
      FieldsAre(kTable, BetKind::Ladder, "", 0, 0, 0));
  EXPECT_THAT(pushed<InfiniteModeBetUpdateListener>(
                  tablePush("vyn:iq:betupdate", "<totalamount>5</totalamount><number>37</number>")),
              FieldsAre(kTable, BetKind::Number, "", 5, 0, 0));
  EXPECT_THAT(pushed<InfiniteModeOddsUpdateListener>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:oddsupdate'><ladder_odds>1.5</ladder_odds>
      <Goti_odds>4</Goti_odds><numberbet_numbers>5,17,40</numberbet_numbers><numberbet_odds>9.5,12</numberbet_odds>
    </query></iq>)"),
              FieldsAre(kTable, 1.5f, 4.f, ElementsAre(5, 17, 40), ElementsAre(9.5f, 12.f)));
  EXPECT_THAT(pushed<InfiniteModeOddsUpdateListener>(tablePush("vyn:iq:oddsupdate", "<goti_odds>4</goti_odds>")),
              FieldsAre(kTable, 0.f, 0.f, IsEmpty(), IsEmpty()));
}

TEST(TablePushes, AnInvitationKeepsItsSendersResourceAndACancellationDoesNot) {
  EXPECT_THAT(pushed<GameChallengeListenerTask>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:invitation'><sender>a</sender>
      <sendername>Asha</sendername><msg>m</msg><tabletype>private</tabletype><tablecost>500</tablecost>
      <table_invite_password>pw</table_invite_password><table_owner>o</table_owner><destroy/></query></iq>)"),
              FieldsAre(kTable + "/r", "a", "Asha", "m", "private", "500", "pw", "o", true, ""));
  EXPECT_THAT(pushed<FriendInviteCancelListener>(R"(
    <iq type='set' from='t7@game.lorba.test/r'><query xmlns='vyn:iq:broadcast:cancelinvite'><msg>m</msg></query></iq>)"),
              FieldsAre(kTable, "m", ""));
}

template <class Listener>
void expectDropped(const std::string& content) {
  SCOPED_TRACE(content);
  int deliveries = 0;
  auto listener = std::make_unique<Listener>();
  const std::string ns = listener->ChildName().ns;
  listener->SetCallback([&](const auto&) { ++deliveries; });
  wire::Runner runner;
  runner.start(std::move(listener));

  runner.receive(tablePush(ns, content));
  EXPECT_EQ(deliveries, 0);
  EXPECT_EQ(runner.exceptions(), 1);
  EXPECT_EQ(runner.takeSent(), R"(<iq type="result" to="t7@game.lorba.test/r" id="p1"/>)");
  runner.receive(tablePush(ns, ""));
  EXPECT_EQ(deliveries, 1);
}

TEST(TablePushes, OneBadNumberDropsThePushWhichIsStillAcknowledged) {
  support::expectCaughtExceptions<protocol::MalformedMessage>();
  const auto numberBet = [](const std::string& lists) {
    return "<mode>infinite</mode><player><bet_category type='number'>" + lists + "</bet_category></player>";
  };
  expectDropped<TableInformationListenerTask>("<timeout>soon</timeout>");
  expectDropped<TableInformationListenerTask>("<mode>infinite</mode><betcategory odds='2'>goti</betcategory>");
  expectDropped<TableInformationListenerTask>(
      numberBet("<betplaced_number>5,17</betplaced_number><betplaced_amount>1,2,3</betplaced_amount>"));
  expectDropped<TableInformationListenerTask>(numberBet("<betwining_amount>1</betwining_amount>"));
  expectDropped<PlayerTurnListenerTask>("<timeout/>");
  expectDropped<PlayerTurnListenerTask>("<dicebet_charge>99999999999999999999</dicebet_charge>");
  expectDropped<BiddingStartTimeListenerTask>("<timeout>x</timeout>");
  expectDropped<DiceNumberListenerTask>("<numbet_winner amount='1'>a</numbet_winner>");
  expectDropped<InfiniteModeBetUpdateListener>("<totalamount/>");
  expectDropped<InfiniteModeOddsUpdateListener>("<numberbet_numbers>5,,7</numberbet_numbers>");
}

}  // namespace
