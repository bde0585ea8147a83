/*
 * Runs whole tables through a real server and checks what its clients are told and what their
 * accounts hold afterwards. The tests log players in, seat them, and then ask, await pushes or let
 * time pass; queued dice make a round go a known way where its course matters. Public, endless and
 * private tables each have a fixture that brings the table to the point where its tests begin.
 * Pushes wait at a client until they are taken, so several tests empty that queue first and then
 * look at what one step caused.
 */
#include <list>

#include "server/accounts.h"
#include "server/tables/timing.h"
#include "tests/server/server_fixture.h"
#include "tests/server/table_view.h"

namespace server {
namespace {

using namespace std::chrono_literals;

const std::string kSendRoll = "vyn:iq:senddiceroll";
const std::string kSendDiceBet = "vyn:iq:senddicebetupdate";
const std::string kSendBet = "vyn:iq:sendbetupdate";
const std::string kLadderBet = "<type>ladder</type><amount>500</amount>";

// Follows the pushes and rolls whenever it is the player's turn.
void playAlong(TestClient& player, const std::string& table, TableView& view) {
  // Replies and pushes from elsewhere are left out, as they would not belong to this table's view.
  for (const xmpp::Element& stanza : player.takeAll()) {
    if (stanza.attr("type") == "set" && stanza.attr("from") == table) view.apply(payloadOf(stanza));
  }
  // Asked after all pushes are applied: a roll among them has cleared the turn, so the player does
  // not roll twice for one turn. The roll's own push is applied on a later call.
  if (view.turn == player.jid()) player.ask(kSendRoll, "", table);
}

// The player's place on the global leaderboard.
int globalRankOf(TestClient& player) {
  // The rows point into this element, so it has to be kept in a variable while they are used.
  const xmpp::Element board = payloadOf(player.ask("vyn:iq:globalleaderboard", "<version>2</version>"));
  const auto rows = board.children("leader");
  const auto own =
      std::ranges::find(rows, player.jid(), [](const xmpp::Element* row) { return row->childText("user"); });
  // A player who is not on the board gets 0.
  return own == rows.end() ? 0 : std::stoi((*own)->attr("rank"));
}

using PublicTable = ServerTest;

TEST_F(PublicTable, TwoPlayersAndTwoBotsFinishAGameThoughOneDropsAndRejoins) {
  TestClient asha = logIn("asha");
  // Held in an optional so that the client can be replaced by a new connection in the middle of
  // the game.
  std::optional<TestClient> ravi(std::in_place, server->port(), "ravi");
  const std::string table = join(asha);
  ASSERT_EQ(join(*ravi), table);

  TableView ashasView, ravisView;
  // Lets time pass a second at a time until the condition holds, and gives up after two hours of
  // base::Clock. A failed ASSERT leaves just this lambda, and the test goes on behind the call.
  const auto playUntil = [&](const auto& done) {
    for (const auto deadline = base::Clock::now() + 2h; !done(); support::passTime(1s, 1s)) {
      ASSERT_LT(base::Clock::now(), deadline);
      playAlong(asha, table, ashasView);
      // While ravi is away his view stands still, and the snapshot after his return has to make up
      // for what he missed.
      if (ravi->isConnected()) playAlong(*ravi, table, ravisView);
    }
  };
  playUntil([&] { return ashasView.rolls >= 5; });
  server->dropSocket("ravi");
  playUntil([&] { return ashasView.rolls >= 28; });
  // The dropped player keeps the seat, so there are still two players and two bots.
  ASSERT_EQ(ashasView.players.size(), 4u);
  ASSERT_EQ(ashasView.winner, "");

  ravi.emplace(server->port(), "ravi");
  ASSERT_EQ(payloadOf(ravi->ask("game:iq:activetable")).childText("table"), table);
  EXPECT_THAT(ravi->ask("game:iq:joinactivetable", "<choice>yes</choice>", table, "get"), IsResult());
  playUntil([&] { return !ashasView.winner.empty() && !ravisView.winner.empty(); });

  EXPECT_EQ(ravisView.winner, ashasView.winner);
  EXPECT_EQ(ravisView.players.at(ravisView.winner).square, 100);
  // The views were worked out from pushes alone, so they match the accounts just when no payment
  // went untold.
  EXPECT_EQ(ashasView.players.at(asha.jid()).money, coinsOf(asha));
  EXPECT_EQ(ravisView.players.at(ravi->jid()).money, coinsOf(*ravi));

  const xmpp::Element next = asha.await(kSnapshot);
  for (const xmpp::Element* player : next.children("player")) EXPECT_EQ(player->childText("position"), "0");
  // Four boots of 1000 for the next game, which starts without anyone asking for it.
  EXPECT_EQ(numberIn(asha.await(kStart), "pot_money"), 4000);
}

TEST_F(PublicTable, TheJoinReplyComesFromTheTableBeforeTheSnapshotAndChatReachesEverySeat) {
  TestClient asha = logIn("asha");
  TestClient ravi = logIn("ravi");
  TestClient outsider = logIn("dev");
  // Drops what the login brought, so that the two stanzas below come from joining.
  asha.takeAll();
  const std::string table = join(asha);
  const auto stanzas = asha.takeAll();
  ASSERT_EQ(stanzas.size(), 2u);
  EXPECT_THAT(stanzas[0], IsResult());
  EXPECT_EQ(stanzas[1].attr("from"), table);
  EXPECT_EQ(payloadOf(stanzas[1]).childText("tablestate"), "wait_for_players");

  join(ravi);
  // The message claims to be from asha, but it must arrive under the JID of the connection that
  // sent it.
  ravi.write("<message to='" + table + "' from='asha@guest.lorba.test' type='chat'><body>Hello!</body></message>");
  // Sent last, so if the table passed on a line from someone without a seat, it would be the last
  // stanza that the seats take below.
  outsider.write("<message to='" + table + "' type='chat'><body>Psst</body></message>");
  for (TestClient* seat : {&asha, &ravi}) {
    const xmpp::Element message = seat->takeAll().back();
    EXPECT_EQ(message.attr("from"), ravi.jid());
    EXPECT_EQ(message.childText("body"), "Hello!");
  }
}

TEST_F(PublicTable, BadRequestsAreRefusedAndChangeNothing) {
  TestClient asha = logIn("asha");
  TestClient ravi = logIn("ravi");
  const std::string classic = join(asha);
  const std::string endless = join(ravi, "infinite");
  // The bet is well formed and refused here just for its time, before the round takes bets; the
  // same one is accepted at the end of the test.
  EXPECT_THAT(ravi.ask(kSendBet, kLadderBet, endless), IsRefusal());
  asha.await("vyn:iq:broadcast:bettingtime");
  asha.takeAll();

  // Each request is wrong in one way: no turn yet, an unknown table, no seat there, or a value out
  // of bounds. The huge ladder bet is a multiple of 500 and fits a signed 64-bit number with 307
  // to spare, so adding another 500 to it would overflow.
  const std::tuple<TestClient*, std::string, std::string, std::string> requests[] = {
      {&asha, kSendRoll, "", classic},
      {&asha, kSendRoll, "", "table99@game.lorba.test"},
      {&ravi, kSendDiceBet, "<bet>3</bet>", classic},
      {&asha, kSendDiceBet, "<bet>6</bet>", classic},
      {&asha, kSendDiceBet, "<bet>3x</bet>", classic},
      {&asha, kSendBet, kLadderBet, classic},
      {&asha, "vyn:iq:startrequest", "", classic},
      {&asha, "vyn:iq:jointable", "<type>classic</type><tablecost>1</tablecost>", "game.lorba.test"},
      {&asha, "vyn:iq:createtable", "<tablecost>100000</tablecost>", "game.lorba.test"},
      {&ravi, kSendBet, "<type>ladder</type><amount>-500</amount>", endless},
      {&ravi, kSendBet, "<type>ladder</type><amount>501</amount>", endless},
      {&ravi, kSendBet, "<type>goti</type><amount>4200</amount>", endless},
      {&ravi, kSendBet, "<type>ladder</type><amount>9223372036854775500</amount>", endless},
      {&ravi, kSendBet, "<type>number</type><amount>100</amount><number>101</number>", endless},
      {&ravi, kSendBet, "<type>colour</type><amount>100</amount>", endless},
      {&ravi, kSendBet, "<reload>reload</reload>", endless}};
  for (const auto& [player, xmlns, children, to] : requests) {
    EXPECT_THAT(player->ask(xmlns, children, to), IsRefusal()) << xmlns << children;
  }
  // The refusals are all that asha may have received: a push would mean that a request had changed
  // something.
  for (const xmpp::Element& stanza : asha.takeAll()) EXPECT_EQ(stanza.attr("type"), "error");
  // The classic boot of 1000 is gone, while the endless table took nothing from ravi.
  EXPECT_EQ(coinsOf(asha), 9000);
  EXPECT_EQ(coinsOf(ravi), 10000);

  EXPECT_THAT(ravi.ask(kSendBet, kLadderBet, endless), IsResult());
  EXPECT_THAT(ravi.ask(kSendBet, "<type>goti</type><amount>4000</amount>", endless), IsResult());
  // After 500 and 4000 coins of bets ravi has 5500 left, so 6000 is refused for want of coins
  // although it is a multiple of 500.
  EXPECT_THAT(ravi.ask(kSendBet, "<type>ladder</type><amount>6000</amount>", endless), IsRefusal());
}

// Just the entry minimum is enough, and one coin less is not.
TEST_F(PublicTable, APlayerWithTheEntryMinimumSitsDown) {
  const std::tuple<std::string, Coins, std::string, bool> players[] = {{"asha", kPublicBoot, "classic", true},
                                                                       {"ravi", kPublicBoot - 1, "classic", false},
                                                                       {"mira", 500, "infinite", true},
                                                                       {"dev", 499, "infinite", false}};
  // The accounts are written directly, so the server is stopped first, and the block below closes
  // them again before the next one starts.
  server.reset();
  {
    Accounts accounts(folder.path() / "data");
    for (const auto& [user, coins, type, seated] : players) {
      // Logging in makes the account, under the JID and password that logIn uses later.
      Account& player = *accounts.logIn(user + "@guest.lorba.test", "secret").account;
      player.coins = coins;
      accounts.save(player);
    }
  }
  restart();
  for (const auto& [user, coins, type, seated] : players) {
    TestClient player = logIn(user);
    EXPECT_EQ(player.ask("vyn:iq:jointable", "<type>" + type + "</type><tablecost>1000</tablecost>").attr("type"),
              seated ? "result" : "error")
        << user;
  }
}

TEST_F(PublicTable, ADiceBetIsTakenInItsWindowAndTheNextTurnWaitsForTheRollToBeShown) {
  // A 3 from the start meets neither ladder nor snake, so the won bet is the one thing to show
  // besides the move.
  server->queueDice({3});
  TestClient asha = logIn("asha");
  const std::string table = join(asha);
  asha.await("vyn:iq:broadcast:bettingtime");
  EXPECT_THAT(asha.ask(kSendDiceBet, "<bet>3</bet>", table), IsResult());
  EXPECT_EQ(asha.await(kTurn).childText("player"), asha.jid());
  // The window has closed once the turn is announced.
  EXPECT_THAT(asha.ask(kSendDiceBet, "<bet>4</bet>", table), IsRefusal());

  EXPECT_THAT(asha.ask(kSendRoll, "", table), IsResult());
  // One turn allows one roll, so asking again is refused.
  EXPECT_THAT(asha.ask(kSendRoll, "", table), IsRefusal());
  EXPECT_EQ(childOf(*asha.take(kRoll), "betting_detail").childText("playerwon"), asha.jid());
  const auto rolled = base::Clock::now();
  asha.await(kTurn);
  // The 250 ms are for each of the three steps, and the last 2700 ms for the dice bet that was
  // won.
  EXPECT_GE(base::Clock::now() - rolled, 2600ms + 3 * 250ms + 2700ms);
}

TEST_F(PublicTable, AnIdlePlayerIsRolledForAndThenKicked) {
  // One die for each of the four seats in a round, with one round to spare. There is no six, which
  // would give a seat a second roll and shift the dice for the others.
  for (int round = 0; round <= server::kAutomaticRolls; ++round) server->queueDice({1, 2, 3, 4});
  TestClient asha = logIn("asha");
  join(asha);
  for (int turn = 0; turn < server::kAutomaticRolls; ++turn) {
    // The announcement of the automatic roll comes with the roll itself, so that is taken without
    // waiting.
    EXPECT_NE(asha.await(kUpdate).childText("auto_dice_roll"), "");
    EXPECT_EQ(asha.take(kRoll)->childText("current_player"), asha.jid());
  }
  EXPECT_EQ(asha.await(kUpdate).childText("playerkicked"), asha.jid());
  // The kick is told once, and afterwards the player has no active table.
  EXPECT_FALSE(asha.take(kUpdate));
  EXPECT_EQ(payloadOf(asha.ask("game:iq:activetable")).childText("table"), "");
}

// Seats asha first at an endless table and returns to the test when the round has started, while
// bets are still taken. The members are set up before the constructor's body, so she has already
// joined when the dice are queued; the dice must be in place before the first roll.
class EndlessTable : public ServerTest {
 protected:
  // The first seat climbs from 7 to 32, and from there walks into the snake on 41.
  EndlessTable() {
    // The first seat rolls 6 and again 1, to 7 and up to 32; the others roll 2, 3 and 4; then 6
    // and 3 lead it from 32 over 38 to 41.
    server->queueDice({6, 1, 2, 3, 4, 6, 3});
    asha.await(kStart);
  }

  xmpp::Element playToTheBite() {
    // Four rolls, as the roll after a six needs a turn of its own. Turns of the other seats are
    // passed over.
    for (int roll = 0; roll < 4; ++roll) {
      while (asha.await(kTurn).childText("player") != asha.jid()) {
      }
      asha.ask(kSendRoll, "", table);
    }
    return asha.await(kWinner);
  }

  // The other seats' bets are echoed to everyone as well, so those are skipped.
  xmpp::Element nextOwnEcho() {
    while (true) {
      const xmpp::Element echo = asha.await("vyn:iq:betupdate");
      if (echo.childText("player") == asha.jid()) return echo;
    }
  }

  // Must stay before the table, which is made by joining with this client.
  TestClient asha = logIn("asha");
  std::string table = join(asha, "infinite");
};

TEST_F(EndlessTable, BetsAreEchoedOneByOnePaidAndReloaded) {
  // The winnings in the echo are those of all ladder bets so far, while the amount is that of the
  // new bet alone.
  for (const int winning : {100, 200}) {
    asha.ask(kSendBet, kLadderBet, table);
    const xmpp::Element echo = nextOwnEcho();
    EXPECT_EQ(numberIn(echo, "totalamount"), 500);
    EXPECT_EQ(numberIn(echo, "betwinning"), winning);
  }
  // Kept in a variable because the lines and the player's own line below refer into it.
  const xmpp::Element result = playToTheBite();
  const auto lines = childOf(result, "playersDetails").children("player");
  const xmpp::Element& own = **std::ranges::find(lines, asha.jid(), [](auto* line) { return line->childText("id"); });
  // One climb in the round, from 7 to 32, pays both bets of 100 once.
  EXPECT_EQ(numberIn(own, "ladder_won"), 200);
  EXPECT_EQ(numberIn(own, "chips_for_reload"), 1000);
  EXPECT_EQ(numberIn(own, "moneywon"), coinsOf(asha) - 10000);

  // Between two rounds a new bet is refused, but the bets of the last round can be ordered again
  // for the next.
  EXPECT_THAT(asha.ask(kSendBet, kLadderBet, table), IsRefusal());
  EXPECT_THAT(asha.ask(kSendBet, "<reload>reload</reload>", table), IsResult());
  // The seat is copied while the awaited snapshot still exists; a reference to it would be left
  // dangling.
  const xmpp::Element seat = *asha.await(kSnapshot).child("player");
  EXPECT_EQ(seat.childText("tutorial"), "false");
  EXPECT_FALSE(seat.child("bet_category"));
  asha.await(kStart);
  // The two bets of 500 come back as a single one of 1000, and not before the round starts.
  EXPECT_EQ(numberIn(nextOwnEcho(), "totalamount"), 1000);
}

TEST_F(EndlessTable, ANewcomerTakesABotsSeatInMidRoundAndSeesTheStandingBets) {
  // Placed in falling order of squares, so that the snapshot below shows them sorted by square,
  // with the amounts in the same order.
  asha.ask(kSendBet, "<type>number</type><amount>100</amount><number>37</number>", table);
  asha.ask(kSendBet, "<type>number</type><amount>200</amount><number>5</number>", table);
  // Waits until the betting time is over, so that ravi arrives in the middle of the round.
  asha.await(kTurn);
  TestClient ravi = logIn("ravi");
  EXPECT_EQ(join(ravi, "infinite"), table);
  // The bot leaves before the newcomer is announced, so the table never shows five seats.
  EXPECT_THAT(asha.take(kUpdate)->childText("player_left"), testing::EndsWith("@bot.lorba.test"));
  EXPECT_EQ(childOf(*asha.take("vyn:iq:updateseat"), "player").childText("playerid"), ravi.jid());

  const xmpp::Element snapshot = *ravi.take(kSnapshot);
  EXPECT_EQ(snapshot.childText("tablestate"), "waiting_player_turn");
  EXPECT_EQ(snapshot.children("player").size(), 4u);
  EXPECT_EQ(snapshot.children("betcategory").size(), 3u);
  // 99 commas part 100 odds, one for each square.
  EXPECT_EQ(std::ranges::count(childOf(snapshot, "betcategory").attr("odds"), ','), 99);
  const xmpp::Element& bets = childOf(snapshot, "player", "bet_category");
  EXPECT_EQ(bets.childText("betplaced_number"), "5,37");
  EXPECT_EQ(bets.childText("betplaced_amount"), "200,100");
}

// Every bet takes the coins at once, and the global leaderboard follows them in the middle of the round.
TEST_F(EndlessTable, TheGlobalLeaderboardFollowsTheBetsOfARound) {
  TestClient ravi = logIn("ravi");
  // Both have 10000 coins here, and asha stands before ravi until her bet.
  EXPECT_LT(globalRankOf(asha), globalRankOf(ravi));
  EXPECT_THAT(asha.ask(kSendBet, "<type>number</type><amount>2000</amount><number>80</number>", table), IsResult());
  EXPECT_EQ(coinsOf(asha), 8000);
  EXPECT_EQ(globalRankOf(asha), globalRankOf(ravi) + 1);
}

TEST_F(EndlessTable, APlayerWhoRunsDryFinishesTheRoundAndIsThenSentAway) {
  // Five bets of 2000 spend all 10000 coins, on squares that the queued dice do not reach, so
  // nothing is won back.
  for (int square = 80; square < 85; ++square) {
    asha.ask(kSendBet, "<type>number</type><amount>2000</amount><number>" + std::to_string(square) + "</number>",
             table);
  }
  // The balance told is 10 rather than 0, and the player stays seated until the round is over.
  EXPECT_EQ(numberIn(asha.await("game:iq:broadcast:tablemoneyupdate"), "finalmoney"), 10);
  playToTheBite();
  EXPECT_THAT(asha.ask(kSendBet, "<reload>reload</reload>", table), IsRefusal());
  EXPECT_EQ(asha.await(kUpdate).childText("playerkicked"), asha.jid());
  // With so few coins the player cannot sit down at another endless table either.
  EXPECT_THAT(asha.ask("vyn:iq:jointable", "<type>infinite</type>"), IsRefusal());
}

// Opens a table with an entry of 500 and nobody invited yet, so each test decides who may come.
// The admin logs in first, since the table belongs to the account that asks for it, and the
// reply's sender is the table's JID.
class PrivateTable : public ServerTest {
 protected:
  void invite(const std::string& jid) { admin.ask("vyn:iq:invitefriend", "<id>" + jid + "</id>", table); }
  xmpp::Element accept(TestClient& player) {
    return player.ask("vyn:iq:invitereply",
                      "<accept>yes</accept><accept>ingame</accept><accept>" + admin.jid() + "</accept>", table);
  }

  TestClient admin = logIn("fb_1");
  TestClient guest = logIn("fb_2");
  std::string table = admin.ask("vyn:iq:createtable", "<tablecost>500</tablecost>").attr("from");
};

TEST_F(PrivateTable, OnlyTheInvitedSitDownAndOnlyTheAdminStarts) {
  EXPECT_THAT(admin.ask("vyn:iq:startrequest", "", table), IsRefusal());
  // The guest has not been invited yet, so accepting does not give a seat.
  EXPECT_THAT(accept(guest), IsRefusal());
  TestClient latecomer = logIn("fb_3");
  for (const std::string& jid : {guest.jid(), latecomer.jid(), std::string("meera@bot.lorba.test")}) invite(jid);
  EXPECT_EQ(guest.take("vyn:iq:invitation")->childText("tablecost"), "500");
  // The invitation is also kept for asking later, besides the push.
  EXPECT_EQ(childOf(payloadOf(latecomer.ask("vyn:iq:invitations")), "invitation").childText("tableid"), table);

  EXPECT_THAT(accept(guest), IsResult());
  EXPECT_EQ(guest.take(kSnapshot)->childText("admin"), admin.jid());
  // An invited bot takes its seat without a reply from the test.
  EXPECT_EQ(childOf(guest.await("vyn:iq:updateseat"), "player").childText("name"), "Meera");
  EXPECT_THAT(guest.ask("vyn:iq:startrequest", "", table), IsRefusal());

  // Takes the invitation itself out of the queue, so that the next one found is its withdrawal.
  latecomer.takeAll();
  EXPECT_THAT(admin.ask("vyn:iq:startrequest", "", table), IsResult());
  EXPECT_TRUE(latecomer.take("vyn:iq:invitation")->child("destroy"));
  EXPECT_THAT(accept(latecomer), IsRefusal());
  // Three entries of 500, from the admin, the guest and the bot; the latecomer pays nothing.
  EXPECT_EQ(numberIn(guest.await(kStart), "pot_money"), 1500);
}

TEST_F(PrivateTable, ItIsCalledOffWhenAllDeclineOrNobodyComes) {
  invite(guest.jid());
  // A reply without an accept element counts as a no.
  EXPECT_THAT(guest.ask("vyn:iq:invitereply", "", table), IsResult());
  EXPECT_THAT(admin.take("vyn:iq:broadcast:cancelinvite")->childText("msg"), testing::HasSubstr("declined"));
  EXPECT_EQ(admin.take(kUpdate)->childText("kill"), "false");

  // Nobody is invited to this second table, and waiting lets it run out of time. Neither table has
  // cost the admin a coin.
  admin.ask("vyn:iq:createtable", "<tablecost>500</tablecost>");
  EXPECT_EQ(admin.await(kUpdate).childText("kill"), "false");
  EXPECT_EQ(coinsOf(admin), 10000);
}

TEST_F(PrivateTable, TheLastOneLeftInAGameBecomesAdminAndWinsThePot) {
  invite(guest.jid());
  accept(guest);
  // No start is asked for, but once the guest has sat down the game begins by itself.
  guest.await(kTurn);
  EXPECT_THAT(admin.ask("vyn:iq:leavetable", "", table), IsResult());
  EXPECT_EQ(guest.take("vyn:iq:updateadmin")->childText("admin"), guest.jid());
  EXPECT_EQ(guest.await(kWinner).childText("pot_winner"), guest.jid());
  // The pot is two entries of 500, of which the winner gets 950. The admin who left loses the
  // entry.
  EXPECT_EQ(numberIn(*guest.take(kWallet), "money"), 10000 - 500 + 950);
  EXPECT_TRUE(guest.take("vyn:iq:achievementstatus"));
  EXPECT_EQ(coinsOf(admin), 9500);
}

// However many tables and accounts a crowd makes, a player is pushed a burst of invitations and then one a second,
// and each account opens a burst of private tables and then one every few seconds. The game's client meets neither.
TEST_F(PrivateTable, AnInvitationStormReachesAPlayerOnlyAFewASecond) {
  constexpr int kBurst = 8;
  constexpr int kTablesInABurst = 10;
  std::list<TestClient> crowd;
  // Each opens fewer tables than its own limit, so that only the limit on invitations counts.
  for (int i = 0; i < 6; ++i) crowd.emplace_back(server->port(), "storm" + std::to_string(i));
  const auto invitationsTaken = [&] {
    const std::vector<xmpp::Element> taken = guest.takeAll();
    return std::ranges::count_if(taken, [](const xmpp::Element& stanza) {
      const xmpp::Element& query = payloadOf(stanza);
      // Withdrawn invitations come under the same name and are not counted.
      return query.name().ns == "vyn:iq:invitation" && !query.child("destroy");
    });
  };
  const auto storm = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      TestClient& sender = *std::next(crowd.begin(), round % std::ssize(crowd));
      const xmpp::Element made = sender.ask("vyn:iq:createtable", "<tablecost>500</tablecost>");
      ASSERT_THAT(made, IsResult());
      // The sender gets a result even when the guest is no longer pushed the invitation.
      EXPECT_THAT(sender.ask("vyn:iq:invitefriend", "<id>" + guest.jid() + "</id>", made.attr("from")), IsResult());
    }
  };
  guest.takeAll();
  storm(3 * kBurst);
  // 24 invitations were sent, and the burst of 8 is all that arrives. The five seconds after it
  // make room for 5 more, not for a whole new burst.
  EXPECT_EQ(invitationsTaken(), kBurst);
  support::passTime(5s);
  storm(3 * kBurst);
  EXPECT_EQ(invitationsTaken(), 5);

  // The tables that the crowd opened in the storm count against its accounts.
  support::passTime(60s);
  // The fixture has already opened a table for the admin, and the minute before this has made up
  // for it, so all ten are free again.
  for (int i = 0; i < kTablesInABurst; ++i) {
    EXPECT_THAT(admin.ask("vyn:iq:createtable", "<tablecost>500</tablecost>"), IsResult());
  }
  EXPECT_THAT(admin.ask("vyn:iq:createtable", "<tablecost>500</tablecost>"), IsRefusal());
  support::passTime(6s);
  EXPECT_THAT(admin.ask("vyn:iq:createtable", "<tablecost>500</tablecost>"), IsResult());
}

// A table takes as many invitations as a player has friends, and a few more.
TEST_F(ServerTest, APrivateTableHoldsThirtyTwoInvitations) {
  constexpr std::size_t kAtATable = 32;
  // Names beginning with fb_ get accounts under live.lorba.test, which the JIDs below have to
  // match.
  const auto user = [](std::size_t i) { return "fb_" + std::to_string(100 + i); };
  server.reset();
  {
    Accounts accounts(folder.path() / "data");
    // One account more than the table takes, since the loop runs from 0 to 32. They are made while
    // the server is stopped.
    for (std::size_t i = 0; i <= kAtATable; ++i) accounts.logIn(user(i) + "@live.lorba.test", "secret");
  }
  restart();
  TestClient admin = logIn("fb_1");
  const std::string table = admin.ask("vyn:iq:createtable", "<tablecost>500</tablecost>").attr("from");
  std::string ids;
  for (std::size_t i = 0; i <= kAtATable; ++i) ids += "<id>" + user(i) + "@live.lorba.test</id>";
  // All 33 are named in one request, which succeeds although the last of them finds no room.
  EXPECT_THAT(admin.ask("vyn:iq:invitefriend", ids, table), IsResult());

  const auto invitationsOf = [&](std::size_t i) {
    TestClient player = logIn(user(i));
    return payloadOf(player.ask("vyn:iq:invitations")).children("invitation").size();
  };
  // The first and the 32nd hold an invitation, and the 33rd, at index 32, has none.
  EXPECT_EQ(invitationsOf(0), 1u);
  EXPECT_EQ(invitationsOf(kAtATable - 1), 1u);
  EXPECT_EQ(invitationsOf(kAtATable), 0u);
}

}  // namespace
}  // namespace server
