/*
 * Plays a guest's way through a table, from login and rejoin over waiting room, board and result
 * screen back to the main menu, and checks which scene, layer or message is up after each step.
 * Events come in as stanzas through push, reply and refuse, or as direct calls on the shell where
 * two of them must land in one frame with no settle between. The shell, its game object and the
 * director are shared, so a test depends on the state its earlier calls left behind. The fixture's
 * helpers bring it to a common starting point: seated at a table, at the result screen, or with an
 * invitation received.
 */
#include "app/layer_names.h"
#include "game/game_play.h"
#include "game/game_scene.h"
#include "game/model/vyn_game.h"
#include "protocol/table/invitation_records.h"
#include "screens/main_menu_scene.h"
#include "tests/support/shell_test.h"

namespace {

using namespace std::chrono_literals;
using host::picture;
using testing::HasSubstr;

constexpr char kOtherTable[] = "t2@game.lorba.test";
constexpr char kExpired[] = "Your Session has been Expired.";
constexpr char kStart[] = "<boot>1000</boot><pot_money>2000</pot_money>";

class TableFlow : public support::ShellTest {
 protected:
  static bool hasBoard() { return SnakeLadder::GamePlay::getInstance().isTableJoined(); }
  static bool hasLayer(int tag) { return engine::director().content()->childByTag(tag) != nullptr; }
  // Needs a table: the game object is null once a table has been killed, as the first test checks.
  static VYNGame& model() { return *shell().getGameObject(); }

  void sitAt(const std::string& state) {
    enterAsGuest();
    pushSnapshot(state);
  }

  // Wins the running game for the player's own id. The result screen does not come up at once, so
  // this returns only when its layer is there.
  void reachClassicResult() {
    sitAt("notify_turn");
    const std::string me = shell().getMyJidString();
    shell().onWinnerReceived({.tableJid = kTable,
                              .winner = me,
                              .timeout = "15000",
                              .players = {{{.id = me, .name = "Asha", .color = "1", .position = "1"}}}});
    player().until([] { return hasLayer(app::tag::kResult); }, "the result screen");
  }

  // What is passed as more goes behind the usual fields, so "<destroy/>" makes the same stanza
  // withdraw the invitation. The wait gives the screen time to follow before the caller looks.
  void invite(const std::string& table, const std::string& sender, const std::string& more = "") {
    push("vyn:iq:invitation", "<sender>" + sender + "</sender><msg>Join me</msg><tablecost>500</tablecost>" + more,
         table);
    player().wait(0.3s);
  }
};

TEST_F(TableFlow, ARunningTableIsFoundAgainAfterALoginUntilItIsKilled) {
  startGuestSession();
  reply("game:iq:activetable", std::string("<table>") + kTable + "</table>");
  EXPECT_TRUE(shows("Retrieving Board. Please wait..."));
  EXPECT_EQ(wire.request("game:iq:joinactivetable").attr("to"), kTable);
  EXPECT_THAT(wire.request("game:iq:joinactivetable").toString(), HasSubstr(">yes<"));
  reply("game:iq:joinactivetable");
  // The granted rejoin changes the message but brings no board yet; that takes the snapshot pushed
  // next.
  EXPECT_TRUE(shows("Retrieving Previous Board"));

  pushSnapshot("notify_turn");
  EXPECT_TRUE(hasBoard());
  // The shared beginning of both messages, so neither of them may be left over the board.
  EXPECT_FALSE(shows("Retrieving"));
  push("vyn:iq:tableupdate", "<kill>true</kill>", kTable);
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_TRUE(shows(kExpired));
  EXPECT_EQ(shell().getGameObject(), nullptr);
}

TEST_F(TableFlow, ARejoinWhoseSnapshotIsLostGivesTheMainMenuBack) {
  startGuestSession();
  reply("game:iq:activetable", std::string("<table>") + kTable + "</table>");
  reply("game:iq:joinactivetable");
  // The limit lies between 9 and 11 seconds after the reply: the message is still up at 9 and has
  // to go within the next 2.
  player().wait(9s);
  EXPECT_TRUE(shows("Retrieving Previous Board"));
  player().gone("Retrieving Previous Board", 2s);
  // The tap shows that the menu takes touches again and is not just visible.
  player().tap("CLASSIC");
}

TEST_F(TableFlow, TheRejoinsTimeLimitLeavesAnotherMessageUp) {
  startGuestSession();
  reply("game:iq:activetable", std::string("<table>") + kTable + "</table>");
  reply("game:iq:joinactivetable");
  player().wait(9s);
  // Takes the place of the rejoin's message at 9 seconds. The limit then passes within the next 2,
  // and it may close no message but its own.
  shell().showMessageDialog(POPUP_FETCHING, "Connecting to Board");
  player().wait(2s);
  EXPECT_TRUE(shows("Connecting to Board"));
}

TEST_F(TableFlow, AThirdUnansweredRejoinIsNotTried) {
  enterAsGuest();
  // No reply comes between the calls, so each counts as unanswered. The first two send a request;
  // the third sends none and must not leave the retrieving message up either.
  for (int attempt = 0; attempt < 3; ++attempt) shell().OnAskForActiveTableSuccess(kTable);
  EXPECT_EQ(wire.requests("game:iq:joinactivetable").size(), 2u);
  EXPECT_FALSE(shows("Retrieving"));
}

TEST_F(TableFlow, TheWaitingRoomFillsAndBecomesTheBoard) {
  sitAt("wait_for_players");
  push("vyn:iq:updateseat", seat("mira@guest.lorba.test", 3, "Mira"), kTable);
  player().see("Ravi", 3s);
  player().see("Mira", 3s);

  push("vyn:iq:startgame", kStart, kTable);
  EXPECT_FALSE(hasLayer(app::tag::kWaitingRoom));
  EXPECT_TRUE(hasBoard());
  // Ravi sits down with 5000, and the start takes the boot of 1000 in kStart from him: 5000 - 1000
  // = 4000.
  EXPECT_EQ(model().seatOf(kRavi)->money_left, "4000");
}

TEST_F(TableFlow, AGameThatStartsInTheFrameOfItsSnapshotStillGetsABoard) {
  sitAt("wait_for_players");
  // A copy of the table's own state, so it can be altered and handed in again as if the server had
  // sent it.
  VYN_Tasks::VYNTableInfoStruct snapshot = model().getTableInfo();
  snapshot.tableState = "starting_game";
  shell().onTableInfoRecieved(snapshot);
  // Follows the snapshot without a settle, so the start arrives before the scene that the snapshot
  // asks for has had a frame.
  shell().onGameStartReceived({.tableJid = kTable});
  settle();
  EXPECT_TRUE(hasBoard());
  EXPECT_FALSE(hasLayer(app::tag::kWaitingRoom));
}

TEST_F(TableFlow, APushInTheFrameOfItsSnapshotReachesTheNewBoard) {
  sitAt("notify_turn");
  // Copied before the main scene is shown, while the table still has a model to copy from.
  VYN_Tasks::VYNTableInfoStruct snapshot = model().getTableInfo();
  snapshot.tableState = "notify_turn";
  shell().showMainScene();
  settle();

  shell().onTableInfoRecieved(snapshot);
  // The turn is the player's own, so the dice picture can tell that the push was kept for the
  // board and not lost with the old scene.
  shell().onPlayerTurnReceived({.tableJid = kTable, .player = shell().getMyJidString()});
  player().see(picture("dice_placeholder"), 1s);
}

TEST_F(TableFlow, LatePushesOfAnotherTableChangeNothing) {
  sitAt("wait_for_players");
  push("vyn:iq:updateseat", seat("mira@guest.lorba.test", 2, "Mira"), kOtherTable);
  push("vyn:iq:startgame", kStart, kOtherTable);
  push("vyn:iq:broadcast:turn", std::string("<player>") + kRavi + "</player>", kOtherTable);
  push("vyn:iq:tableupdate", "<kill>true</kill>", kOtherTable);

  ASSERT_NE(model().seatOf(kRavi), nullptr);
  // Still the 5000 of the snapshot; had the other table's start been taken for this one, the boot
  // would have made it 4000.
  EXPECT_EQ(model().seatOf(kRavi)->money_left, "5000");
  EXPECT_EQ(model().getGameState(), SnakeLadder::VYNGameState::WaitingForPlayers);
  EXPECT_TRUE(hasLayer(app::tag::kWaitingRoom));
}

TEST_F(TableFlow, AGameStartWhoseSnapshotWasLostLeavesTheWaitingRoom) {
  enterAsGuest();
  // The join alone brings the waiting room. No snapshot follows, so the start has no table data to
  // build a board from, and the room has to stay.
  shell().OnJoinPublicTableSuccess(kTable);
  player().until([] { return isOn<GameScene>() && hasLayer(app::tag::kWaitingRoom); }, "the waiting room");
  push("vyn:iq:startgame", kStart, kTable);
  EXPECT_TRUE(hasLayer(app::tag::kWaitingRoom));
}

TEST_F(TableFlow, AGameStartOnTheResultScreenBuildsANewBoard) {
  reachClassicResult();
  // No new snapshot comes with this start; the board is built from the table the player is still
  // sitting at.
  push("vyn:iq:startgame", kStart, kTable);
  EXPECT_FALSE(hasLayer(app::tag::kResult));
  EXPECT_TRUE(hasBoard());
}

TEST_F(TableFlow, APurchaseAtTheTableDoesNotCostTheNextGameItsBoard) {
  reachClassicResult();
  // The purchase notice arrives between the result and the next start. The test then looks for the
  // grid's picture, which shows that the board is really drawn.
  shell().OnPlayerUpdateMoneyReceived({.money = "9000", .message = "Your last purchase was successful."});
  push("vyn:iq:startgame", kStart, kTable);
  EXPECT_TRUE(shows(picture("ingame_grid_placeholder")));
}

TEST_F(TableFlow, ATableThatEndsInTheFrameOfItsJoinLeavesNoWaitingRoom) {
  sitAt("wait_for_players");
  const VYN_Tasks::VYNTableInfoStruct snapshot = model().getTableInfo();
  shell().showMainScene();
  settle();

  shell().OnJoinPublicTableSuccess();
  shell().onTableInfoRecieved(snapshot);
  // Join, snapshot and end all come before a frame has passed. The game scene asked for by the
  // first two must not come up after the main menu asked for by the last.
  shell().onTableKillReceived(true);
  settle();
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_TRUE(shows(kExpired));
}

TEST_F(TableFlow, AKickOnTheResultScreenMeansALackOfChips) {
  reachClassicResult();
  push("vyn:iq:tableupdate", "<playerkicked>" + shell().getMyJidString() + "</playerkicked>", kTable);
  EXPECT_TRUE(shows("You Don't Have Enough Chips To Play."));
  // The player stays at the message until it is accepted; only then does the main menu come.
  player().tap(picture("popup_accept_button"));
  EXPECT_TRUE(isOn<MainMenuScene>());
}

TEST_F(TableFlow, ATableThatEndsTellsOnceWhyTheFriendStayedAway) {
  sitAt("wait_for_players");
  // The reason is kept until the table ends, and has to come through although another dialog is
  // opened in between.
  push("vyn:iq:broadcast:cancelinvite", "<msg>Ravi is busy</msg>", kTable);
  shell().showMessageDialog(POPUP_STARTING_GAME, "Starting Game ...");
  // An empty kill element ends the table too, just as one holding true does.
  push("vyn:iq:tableupdate", "<kill/>", kTable);
  EXPECT_TRUE(shows("Ravi is busy"));
  EXPECT_TRUE(isOn<GameScene>());
  // While the reason is up the game scene stays; going back from it is what leads to the menu.
  player().back();
  EXPECT_TRUE(isOn<MainMenuScene>());

  pushSnapshot("wait_for_players");
  // The same table ends a second time, now with no reason waiting, so the player goes straight to
  // the menu.
  push("vyn:iq:tableupdate", "<kill/>", kTable);
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_FALSE(shows("Ravi is busy"));
}

TEST_F(TableFlow, ARefusedStartLeavesTheRoomUsable) {
  sitAt("wait_for_players");
  shell().showMessageDialog(POPUP_STARTING_GAME, "Starting Game ...");
  shell().sendStartPrivateTable();
  refuse("vyn:iq:startrequest", "Not enough players");
  EXPECT_TRUE(shows("Not enough players"));
  // The refusal takes the place of the starting dialog and goes by itself, and the dialog must not
  // come back from under it.
  player().gone("Not enough players", 2s);
  EXPECT_FALSE(shows("Starting Game ..."));
}

TEST_F(TableFlow, ComingBackRebuildsARunningBoardAndLeavesAFinishedOne) {
  sitAt("notify_turn");
  player().background();
  player().foreground();
  settle();
  EXPECT_TRUE(hasBoard());

  player().background();
  // In this state there is no running game to rebuild, so coming back gives up the seat with a
  // leave request and shows the main menu.
  model().setGameState(SnakeLadder::VYNGameState::Rematch);
  player().foreground();
  settle();
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_TRUE(shows(kExpired));
  EXPECT_EQ(wire.request("vyn:iq:leavetable").attr("to"), kTable);
}

// The scene stays paused: only a table model brings a new one.
TEST_F(TableFlow, ComingBackToAGameSceneWithoutATableResumesNothing) {
  reachClassicResult();
  shell().OnJoinPublicTableSuccess();
  settle();
  bool ran = false;
  // The probe hangs on the scene's own content, so it runs only if the scene's time does. It is
  // due after 0.1 s, and the wait of 1 s below leaves ample time for it.
  engine::director().content()->scheduleOnce("probe", engine::Seconds(0.1), [&] { ran = true; });
  player().background();
  player().foreground();
  player().wait(1s);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(hasLayer(app::tag::kWaitingRoom));
}

TEST_F(TableFlow, AnInvitationStaysUntilItIsDeclinedOrWithdrawn) {
  enterAsGuest();
  invite(kTable, kRavi);
  player().wait(10s);
  // The tablecost of 500 is shown as the boot value, and ten seconds without an answer do not take
  // the toast away.
  EXPECT_TRUE(shows("Join me\nBoot Value : 500"));
  player().tap("DECLINE");
  const xmpp::Element answer = wire.request("vyn:iq:invitereply");
  EXPECT_EQ(answer.attr("to"), kTable);
  // Declining still sends a reply to the table, one that does not mention accepting.
  EXPECT_THAT(answer.toString(), testing::Not(HasSubstr("accept")));
  player().gone("Join me", 0.4s);

  invite(kTable, kRavi);
  EXPECT_TRUE(shows("Join me"));
  invite(kTable, kRavi, "<destroy/>");
  EXPECT_FALSE(shows("Join me"));
}

TEST_F(TableFlow, LeavingAGameAcceptsTheInvitationThatWasPressed) {
  sitAt("notify_turn");
  invite(kTable, kRavi);
  EXPECT_FALSE(shows("Join me")) << "the player sits there already";

  invite(kOtherTable, "mira@guest.lorba.test");
  player().tap("ACCEPT");
  EXPECT_TRUE(shows("Are you sure you want to leave Current Game ?"));
  // This one arrives while the question about leaving is open and is declined there. The question
  // must still stand for the invitation that was pressed, which is why the reply below goes to
  // kOtherTable and names Mira.
  invite("t3@game.lorba.test", kRavi);
  player().tap("DECLINE");
  player().tap(picture("popup_accept_button"));

  const xmpp::Element answer = wire.request("vyn:iq:invitereply");
  EXPECT_EQ(answer.attr("to"), kOtherTable);
  EXPECT_THAT(answer.toString(), testing::ContainsRegex(">yes<.*>ingame<.*>mira@guest.lorba.test<"));
  EXPECT_TRUE(hasLayer(app::tag::kWaitingRoom));
}

TEST_F(TableFlow, OnlyAFailedAcceptSendsThePlayerToTheMainMenu) {
  sitAt("notify_turn");
  // Declining concerns no seat of the player's, so a refusal of that reply leaves the running
  // board alone.
  shell().replyGameChallange(kOtherTable, false, kRavi, "");
  refuse("vyn:iq:invitereply", "No such table");
  EXPECT_TRUE(hasBoard());

  shell().replyGameChallange(kOtherTable, true, kRavi, "ingame");
  refuse("vyn:iq:invitereply", "No such table");
  EXPECT_TRUE(isOn<MainMenuScene>());
  // The player reads this text whatever reason the server gave, here "No such table".
  EXPECT_TRUE(shows("You Don't have enough chips."));
}

}  // namespace
