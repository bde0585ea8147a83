/*
 * Tests the table's model without a board or a connection. Snapshots and pushes go in through
 * VYNGame, and what the model wants to show or send comes out through two callbacks that fill
 * lists. Most tests seat three players with 500 each around a pot of 1,000, push a record and
 * compare the amounts, which the model keeps as text. Calling sitAt() again starts from fresh
 * figures.
 */
#include <gmock/gmock.h>

#include "engine/system_log.h"
#include "game/model/vyn_game.h"

namespace {

using namespace SnakeLadder;
using namespace VYN_Tasks;
using testing::ElementsAre;

class TableModel : public testing::Test {
 protected:
  static VYNTableInfoStruct snapshot(GameMode mode) {
    VYNTableInfoStruct table{.tableJid = "t1@game", .potMoney = "1000", .playerCount = "3", .mode = mode};
    for (const char* id : {"me", "bob", "eve"}) {
      // The colour is worked out before the seat is added, so me, bob and eve get 1, 2 and 3. Two
      // tests need these: a newcomer's colour decides where he sits.
      table.players.push_back({.playerid = id,
                               .playercolor = std::to_string(table.players.size() + 1),
                               .position = "0",
                               .money_left = "500"});
    }
    // There are terms for numbers and goti but none for ladders; the test of the odds relies on
    // that gap.
    table.bettingInfo = {.number = InfiniteModeNumberCategory{}, .goti = InfiniteModeBetCategory{.odds = 2}};
    return table;
  }

  void sitAt(GameMode mode) { game.initWithTableInfo(snapshot(mode)); }
  void push(TableRecord record) { game.addOnIncomingNetworkEvent(IncomingNetworkEvent(std::move(record))); }

  // Of every seat, then the pot.
  std::vector<std::string> money() const {
    std::vector<std::string> amounts;
    for (const PlayerInfoStruct& seat : game.getPlayers()) amounts.push_back(seat.money_left);
    amounts.push_back(game.getTableInfo().potMoney);
    return amounts;
  }

  // The two lists stand before the game because its callbacks write to them: members are built in
  // this order and destroyed in reverse, so the lists outlive the game.
  std::vector<VYNAnimationEvent> shown;
  std::vector<OutgoingNetworkEvent> sent;
  VYNGame game{{.myJid = [] { return "me"; },
                .show = [this](VYNAnimations event) { shown.push_back(event.getEvent()); },
                .send = [this](const OutgoingNetworkEvent& request) { sent.push_back(request); }}};
};

TEST_F(TableModel, ReadsTheStateWords) {
  using enum VYNGameState;
  // An unknown word counts as waiting for players. The player matters for waiting_player_turn,
  // which becomes MyTurn or OthersTurn; notify_turn is Running even when it names the local
  // player.
  const std::tuple<const char*, const char*, VYNGameState> kCases[] = {
      {"wait_for_players", "", WaitingForPlayers},
      {"anything else", "", WaitingForPlayers},
      {"starting_game", "", Starting},
      {"notify_betting_time", "", Running},
      {"notify_turn", "me", Running},
      {"notify_results", "", Running},
      {"wait_for_betting", "", BettingWindow},
      {"waiting_player_turn", "me", MyTurn},
      {"waiting_player_turn", "bob", OthersTurn},
      {"rematch", "", Rematch},
      {"destroy", "", Destroyed},
  };
  for (const auto& [word, player, state] : kCases) {
    game.initWithTableInfo({.tableState = word, .playerTurn = player});
    EXPECT_EQ(game.getGameState(), state) << word;
  }
}

TEST_F(TableModel, KeepsItsOwnCopyOfTheStandingBets) {
  auto source = std::make_unique<VYNTableInfoStruct>(snapshot(GameMode::Infinite));
  source->players[0].betInfo = {.number = InfiniteModeNumberBets{.bets = {{7, 100, 900}}}};
  game.initWithTableInfo(*source);
  // The source is destroyed before the first push, so a model that had kept a pointer into it
  // would now read freed memory.
  source.reset();

  push(InfiniteModeBetUpdate{.player = "me", .totalamount = 50, .betwinning = 1350, .number = 7});
  push(InfiniteModeBetUpdate{.player = "me", .totalamount = 20, .betwinning = 60, .number = 8});
  push(InfiniteModeBetUpdate{.kind = InfinteModeBetType::Ladder, .player = "me", .totalamount = 30, .betwinning = 90});
  push(InfiniteModeBetUpdate{.kind = InfinteModeBetType::Ladder, .player = "me", .totalamount = 30, .betwinning = 180});

  const InfiniteModePlayerBetInfo& bets = *game.seatOf("me")->betInfo;
  // Stakes add up while winnings are replaced: number 7 goes from 100 to 100 + 50 = 150 with the
  // new 1350, and number 8 starts an entry of its own.
  EXPECT_THAT(bets.number->bets, ElementsAre(InfiniteModeNumberBet{7, 150, 1350}, InfiniteModeNumberBet{8, 20, 60}));
  EXPECT_EQ(bets.ladder->placed, 60);
  EXPECT_EQ(bets.ladder->winnings, 180);
  EXPECT_FALSE(bets.goti);
  // The four pushes cost 50 + 20 + 30 + 30 = 130 of the 500. The 100 that stood in the snapshot is
  // not charged again.
  EXPECT_EQ(game.seatOf("me")->money_left, "370");
}

TEST_F(TableModel, IntroducesTheEndlessModeOnlyToALocalNewcomer) {
  for (const auto& [mode, newcomer, introduced] :
       {std::tuple{GameMode::Infinite, 0, true}, {GameMode::Infinite, 1, false}, {GameMode::Classic, 0, false}}) {
    VYNTableInfoStruct table = snapshot(mode);
    // Index 0 is the local player and 1 is bob, whose own tutorial mark must not start the
    // introduction here.
    table.players[newcomer].tutorial = "true";
    game.initWithTableInfo(table);
    EXPECT_EQ(game.getOneTimeAnimationsStruc() != nullptr, introduced);
    EXPECT_EQ(game.getTableInfo().firstTime == "true", introduced);
  }
}

TEST_F(TableModel, SettlesEveryDetailOfARoll) {
  // Amounts are those of me, bob, eve and the pot. Payer and payee have separate fields: the
  // ladder gives the mover 100 but takes 90 from the pot. A dice bet without winners leaves the
  // pot alone, whereas a jackpot without names still takes its 300. In a goti peetna the mover
  // gains 60 and each loser pays 30, and the pot is not involved.
  const struct {
    const char* name;
    DiceNumberReceivedStruct roll;
    const char* square;
    std::vector<std::string> money;
  } kCases[] = {
      {"plain", {}, "12", {"500", "500", "500", "1000"}},
      {"dice bet",
       {.betPotSub = "40", .betReward = "20", .betWinners = {"bob", "eve"}},
       "12",
       {"500", "520", "520", "960"}},
      {"dice bet that nobody won", {.betPotSub = "40", .betReward = "20"}, "12", {"500", "500", "500", "1000"}},
      {"ladder", {.ladderClimb = {{"32", "100", "90"}}}, "32", {"600", "500", "500", "910"}},
      {"snake", {.snakeBite = {{"3", "600", "70"}}}, "3", {"-100", "500", "500", "1070"}},
      {"goti peetna", {.gotiPeetna = {{"", "60", {"bob", "eve"}, "30"}}}, "12", {"560", "470", "470", "1000"}},
      {"jackpot", {.jackpot = {{{"eve"}, "300", "300"}}}, "12", {"500", "500", "800", "700"}},
      {"jackpot without names", {.jackpot = {{{}, "300", "300"}}}, "12", {"500", "500", "500", "700"}},
      {"endless bets",
       {.betWins = {{{{"me", 1, 12}}, {{"bob", 2}}, {{"bob", 4}}}}},
       "12",
       {"501", "506", "500", "1000"}},
  };
  // Taken by value, since the mover and the square are filled in below and the table of cases is
  // const.
  for (auto test : kCases) {
    SCOPED_TRACE(test.name);
    sitAt(GameMode::Classic);
    test.roll.currentPlayer = "me";
    test.roll.newPosition = "12";
    push(test.roll);
    EXPECT_EQ(game.seatOf("me")->position, test.square);
    EXPECT_EQ(money(), test.money);
    EXPECT_EQ(game.seatOf("me")->moneywon, "0");
  }
}

TEST_F(TableModel, OnlyAnEndlessTableChargesForTurnsAndCountsWinnings) {
  const TurnReceivedStruct turn{.player = "me", .turnStart = 5, .turnEnd = 20, .diceBetCharge = 10};
  sitAt(GameMode::Classic);
  push(turn);
  EXPECT_THAT(money(), ElementsAre("500", "500", "500", "1000"));
  EXPECT_EQ(game.getGameState(), VYNGameState::MyTurn);
  EXPECT_EQ(game.getTimeoutEndTime(), 20);

  sitAt(GameMode::Infinite);
  push(turn);
  // Every seat pays the charge of 10, not only the one whose turn it is, and the pot does not grow
  // by it.
  EXPECT_THAT(money(), ElementsAre("490", "490", "490", "1000"));
  push(DiceNumberReceivedStruct{.currentPlayer = "me", .ladderClimb = {{"32", "100", "0"}}});
  push(DiceNumberReceivedStruct{.currentPlayer = "me", .snakeBite = {{"3", "70", "0"}}});
  // The snake's 70 is not taken off: the sum counts gains, not the balance.
  EXPECT_EQ(game.seatOf("me")->moneywon, "100");
}

TEST_F(TableModel, APlayerWithoutASeatChangesNoSeatButTheRestApplies) {
  sitAt(GameMode::Infinite);
  push(DiceNumberReceivedStruct{.currentPlayer = "ghost",
                                .leader = "bob",
                                .newPosition = "9",
                                .ladderClimb = {{"32", "100", "100"}},
                                .gotiPeetna = {{"ghost", "60", {"ghost2", "eve"}, "30"}},
                                .betWins = {{.gotiWins = {{"ghost", 5}, {"me", 5}}}},
                                .buttonStates = {{"ghost", "active"}, {"bob", "inactive"}}});
  push(BidSelectionReceivedStruct{.player = "ghost", .bet = "3"});
  push(InfiniteModeBetUpdate{.player = "ghost", .totalamount = 50});
  push(UpdateMoneyOnTableStruct{.player = "ghost", .finalMoney = "1"});

  // The ghost's 100 for the ladder still leaves the pot, eve still pays her 30 and me still gets
  // 5, although the ghosts' own shares go nowhere.
  EXPECT_THAT(money(), ElementsAre("505", "500", "470", "900"));
  EXPECT_EQ(game.getTableInfo().leader, "bob");
  EXPECT_EQ(game.seatOf("bob")->ladderBetStatus, "inactive");
  using enum VYNAnimationEvent;
  // The board hears of all four pushes, even those that changed no seat, so it has to cope with
  // players it does not know.
  EXPECT_THAT(shown, ElementsAre(RollOutcome, DiceBet, InfiniteBet, MoneyOnTable));
}

TEST_F(TableModel, TakesOnlyTheOddsThatFitTheBoard) {
  sitAt(GameMode::Infinite);
  // There are six numbers but only five odds, so 50 gets none. 0, 101 and -5 are off the board and
  // their odds are dropped, which leaves 1.5 for number 1 and 7 for number 100, at indexes 0 and
  // 99.
  push(InfiniteModeOddsUpdate{.ladderOdds = 4, .numbers = {0, 1, 101, -5, 100, 50}, .numberOdds = {9, 1.5, 9, 9, 7}});

  const InfiniteModeBettingInfo& terms = *game.getTableInfo().bettingInfo;
  std::array<float, 100> expected{1.5};
  expected.back() = 7;
  EXPECT_EQ(terms.number->odds, expected);
  EXPECT_EQ(terms.goti->odds, 2);
  // An update alone does not open a kind of bet that the snapshot did not offer.
  EXPECT_FALSE(terms.ladder);
}

TEST_F(TableModel, SeatsComeAndGo) {
  sitAt(GameMode::Classic);
  game.addNewPlayerToTable({.playerid = "sam", .playercolor = "2", .money_left = "80"});
  game.addNewPlayerToTable({.playerid = "kim", .playercolor = "4", .money_left = "90"});
  game.startGameWithInfo({.boot = "50", .potMoney = "200"});
  // Sam has bob's colour and so replaces him in the second place, while kim's is new and comes
  // last. Each pays the boot of 50, and the pot is set to 200 rather than added to.
  EXPECT_THAT(money(), ElementsAre("450", "30", "450", "40", "200"));

  push(TableUpdateReceivedStruct{.playerKicked = "sam", .playerLeft = "eve"});
  EXPECT_THAT(money(), ElementsAre("450", "40", "200"));
  EXPECT_EQ(game.getTableInfo().playerCount, "2");

  push(TableUpdateReceivedStruct{.playerKicked = "me", .playerLeft = "kim"});
  EXPECT_EQ(game.getGameState(), VYNGameState::Destroyed);
  // When the local player is kicked, the table is over and the seats are left as they are; kim is
  // not removed.
  EXPECT_EQ(game.getPlayers().size(), 2u);
}

TEST_F(TableModel, LogsEveryPushAndRequestItHandles) {
  sitAt(GameMode::Classic);
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogPriority priority, std::string_view tag, std::string_view text) {
    if (tag != "VYNGAME :") return;
    // The logger hands each line over with its line feed.
    if (text.ends_with('\n')) text.remove_suffix(1);
    lines.push_back((priority == engine::LogPriority::kError ? "E " : "D ") + std::string(text));
  });
  push(TurnReceivedStruct{.player = "bob"});
  game.sendDiceClicked();
  // The sink refers to the local list, so it has to be taken out before the test returns.
  engine::setLogSink({});
  EXPECT_THAT(lines, ElementsAre("E outgoing event : 0", "D incoming event : 3", "D outgoing event : 1",
                                 "D outgoing event : 1, processed"));
}

TEST_F(TableModel, NamesTheKindOfAnEndlessBet) {
  // 7 is no known kind and goes out as a number bet.
  for (const int kind : {0, 1, 2, 3, 7}) game.sendInfiniteModeBetUpdate(static_cast<InfinteModeBetType>(kind), 500, 42);
  const auto bet = [](const char* kind) {
    return OutgoingNetworkEvent{OutgoingNetworkEventForGame::InfiniteBet, 42, 500, kind};
  };
  EXPECT_THAT(sent, ElementsAre(bet("number"), bet("goti"), bet("ladder"), bet("reload"), bet("number")));
}

}  // namespace
