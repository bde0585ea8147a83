// The request facade inside the running app, against a server that says only what the test tells it to.

#include "engine/settings.h"
#include "protocol/table/tasks_manager.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/shell_test.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;
using engine::protectedStore;
using engine::settings;

// Starts each test on the login scene of the running app. The tests call the facade as the game
// does, then look at what went over the wire, what the stores hold and what the player sees.
class Facade : public support::ShellTest {
 protected:
  void SetUp() override { reachLoginScene(); }

  // Static, so that lambdas without a capture can call it too.
  static VYN_Tasks::TasksManager& facade() { return VYN_Tasks::TasksManager::getInstance(); }

  // Stores the login kind first, because DoLogin takes no argument and goes by that setting.
  // Returning only once the main menu shows its settings button means that the caller starts with
  // a finished login.
  void logIn(std::string_view kind = "GUEST") {
    settings().setString("LoginKey", kind);
    facade().DoLogin();
    player().see(host::picture("mainmenu_settings_button"));
  }

  // The namespaces of the game's own requests, in the order sent.
  std::vector<std::string> requested() const {
    // Stanzas without children are skipped before front() is called, which would be undefined on
    // an empty list. The prefixes leave out standard XMPP traffic, and also the zelvo: namespaces.
    std::vector<std::string> namespaces;
    for (const xmpp::Element& stanza : wire.stanzas()) {
      if (stanza.children().empty()) continue;
      const std::string& ns = stanza.children().front().name().ns;
      if (ns.starts_with("vyn:") || ns.starts_with("game:")) namespaces.push_back(ns);
    }
    return namespaces;
  }
};

TEST_F(Facade, AGuestAsksForNoLeaderboardAndSavesNoPassword) {
  logIn();
  // A second login while logged in must change nothing, hence the single connection and the six
  // requests, none repeated, below.
  facade().DoLogin();

  EXPECT_THAT(requested(), ElementsAre("vyn:iq:achievement", "game:iq:pdm", "game:iq:getgameconfig",
                                       "game:iq:activetable", "vyn:iq:invitations", "game:iq:productlist"));
  EXPECT_EQ(wire.request("game:iq:pdm").attr("to"), kService);
  // Only the domain and resource are checked, as the name a guest gets is not fixed by this test.
  EXPECT_THAT(wire.clientJid(), EndsWith("@guest.lorba.test/Vyn"));
  EXPECT_EQ(wire.connections(), 1);
  // Fails if either key exists, so neither the name nor the password of a guest may be stored.
  EXPECT_FALSE(protectedStore().has("user") || protectedStore().has("pass"));
}

TEST_F(Facade, ASocialLoginKeepsItsTokenInTheProtectedStoreAndAsksForBothLeaderboardsFirst) {
  // The user id is read from the ordinary settings, the token from the protected store; both must
  // be there before the login starts.
  settings().setString("FB_AccountUserIdIdKey", "42");
  protectedStore().setString("FB_AccessTokenKey", "the-token");
  logIn("Facebook");

  EXPECT_EQ(wire.clientJid(), "fb_42@live.lorba.test/Vyn");
  // Eight requests: the two leaderboards, then as many as a guest sends. The wildcards leave the
  // order of the last five to the guest test.
  EXPECT_THAT(requested(),
              ElementsAre("vyn:iq:leaderboard", "vyn:iq:globalleaderboard", "vyn:iq:achievement", _, _, _, _, _));
  EXPECT_EQ(wire.request("vyn:iq:leaderboard").children().front().childText("version"), "2");
  EXPECT_EQ(protectedStore().getString("user"), "fb_42");
  EXPECT_EQ(protectedStore().getString("pass"), "the-token");
  // The token serves as the password, so it must not turn up in the log either.
  EXPECT_THAT(log.text(), Not(HasSubstr("the-token")));
}

TEST_F(Facade, ALoginThatCannotStartEndsOnTheLoginSceneWithNoDialog) {
  settings().setString("FB_AccountUserIdIdKey", "42");
  // A token in the ordinary settings must not be used, so this login has nothing to go on.
  settings().setString("FB_AccessTokenKey", "a token in the wrong store");
  for (const char* kind : {"Facebook", "facebook"}) {
    settings().setString("LoginKey", kind);
    facade().DoLogin();
    // Leaves time for a dialog to come up, without which the check that none is shown would pass
    // too early.
    player().wait(2s);
    EXPECT_TRUE(shows("LOGIN AS GUEST")) << kind;
    EXPECT_FALSE(shows("Logging In") || shows("Connecting...")) << kind;
  }
  EXPECT_EQ(wire.connections(), 0);
}

TEST_F(Facade, AfterAStoredLoginWithoutATokenThePlayerCanLogInAnotherWay) {
  // Showing the login scene with a kind already stored tries that login by itself. It fails for
  // want of a token and must leave nothing behind that blocks the guest login after it.
  settings().setString("LoginKey", "Facebook");
  shell().showLoginScene();
  player().wait(2s);
  logIn();
  // The answer about the active table is what lets the waiting dialog go.
  wire.reply(wire.request("game:iq:activetable"));
  player().gone("Logging In", 1s);
}

TEST_F(Facade, APrivateTableIsCreatedAndThenGetsTheInvitationsAndEveryTableRequest) {
  logIn();
  // The ids are deliberately out of alphabetical order, to show that they are sent as given.
  facade().joinPrivateTable({"c", "a", "b"}, "500");
  // The answer comes from an address with a resource; the requests below must go to the table
  // without it.
  wire.reply(wire.request("vyn:iq:createtable"), "<query xmlns='vyn:iq:createtable'/>", "result",
             "t7@game.lorba.test/r");
  EXPECT_THAT(wire.wire(), HasSubstr("<id>c</id><id>a</id><id>b</id>"));

  // The argument here and in sendLeaveTable does not choose the address: the request goes to the
  // current table. The empty table given to GetPlayerInfo leads there as well.
  facade().sendStartPrivateTable("ignored");
  facade().sendDiceClicked();
  facade().sendBidChanged(3);
  facade().sendInfiniteModeBetUpdate("goti", 100, 0);
  facade().GetPlayerInfo("", "a");
  facade().sendLeaveTable("ignored");
  facade().sendChatMessage("Hi");
  for (const char* ns :
       {"vyn:iq:invitefriend", "vyn:iq:startrequest", "vyn:iq:senddiceroll", "vyn:iq:senddicebetupdate",
        "vyn:iq:sendbetupdate", "vyn:iq:playerinfo", "vyn:iq:leavetable"}) {
    EXPECT_EQ(wire.request(ns).attr("to"), "t7@game.lorba.test") << ns;
  }
  // Chat is a message stanza rather than an iq, so it is looked for in the raw text.
  EXPECT_THAT(wire.wire(), HasSubstr(R"(<message to="t7@game.lorba.test" type="chat"><body>Hi</body>)"));
}

TEST_F(Facade, ASnapshotMakesItsTableTheCurrentOne) {
  logIn();
  facade().joinPublicTable(SnakeLadder::GameMode::Classic, "1000");
  wire.reply(wire.request("vyn:iq:jointable"), "<query xmlns='vyn:iq:jointable'/>", "result", "t1@game.lorba.test");
  EXPECT_EQ(facade().currentTableJid(), "t1@game.lorba.test");

  // The player joined t1, but a snapshot arrives from t2. The next roll must go to t2, again
  // without the resource.
  wire.push("t2@game.lorba.test/r",
            "<query xmlns='vyn:iq:tableinfo'><tablestate>wait_for_players</tablestate></query>");
  facade().sendDiceClicked();
  EXPECT_EQ(wire.request("vyn:iq:senddiceroll").attr("to"), "t2@game.lorba.test");
}

TEST_F(Facade, EveryGamePushHasAListener) {
  logIn();
  for (const std::string ns : {"vyn:iq:updatemoney",
                               "vyn:iq:updateseat",
                               "vyn:iq:startgame",
                               "vyn:iq:updateadmin",
                               "vyn:iq:broadcast:cancelinvite",
                               "vyn:iq:broadcast:turn",
                               "vyn:iq:dicerollupdate",
                               "vyn:iq:broadcast:bettingtime",
                               "vyn:iq:dicebetupdate",
                               "game:iq:broadcast:winner",
                               "vyn:iq:tableupdate",
                               "vyn:iq:invitation",
                               "vyn:iq:achievementstatus",
                               "vyn:iq:achievementsprogress",
                               "vyn:iq:broadcast:redeemedcouponstatus",
                               "vyn:iq:debugmsg",
                               "vyn:iq:inviteinfo",
                               "vyn:iq:betupdate",
                               "vyn:iq:oddsupdate",
                               "game:iq:broadcast:tablemoneyupdate",
                               "vyn:iq:tableinfo"}) {
    // The namespace doubles as the stanza id, so each acknowledgement can be told from the earlier
    // ones in the wire text. The empty query also shows that a push without content is still
    // answered.
    wire.push(kService, "<query xmlns='" + ns + "'/>", ns);
    EXPECT_THAT(wire.wire(), HasSubstr(R"(<iq type="result" to="game.lorba.test" id=")" + ns + "\"/>"));
  }
}

TEST_F(Facade, ARefusedPrivateTableReplacesTheWaitingDialogByTheServersText) {
  logIn();
  shell().showMessageDialog(POPUP_FETCHING, "Connecting to Board");
  facade().joinPrivateTable({"a"}, "500");
  refuse("vyn:iq:createtable", "No table is free");

  player().see("No table is free", 1s);
  player().gone("Connecting to Board", 1s);
  // Without a table there is nothing to invite to, so the friends must not be asked.
  EXPECT_THAT(wire.requests("vyn:iq:invitefriend"), IsEmpty());
}

TEST_F(Facade, RefusalsThatThePlayerMustKnowOfAreShown) {
  logIn();
  // This error has no text of the task's own, so the player sees the task's default.
  wire.reply(wire.request("vyn:iq:achievement"), "<error code='500'/>", "error");
  player().see("Error occured while retreiving achievement list", 1s);
  player().wait(4s);

  // Each request is paired with the namespace it is sent under, which serves both to refuse it and
  // to make its refusal text unique.
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"vyn:iq:redeemcoupon", [] { facade().sendCouponCode("abc12"); }},
      {"game:iq:testinapp", [] { facade().testInAppTask("p"); }},
      {"vyn:iq:startrequest", [] { facade().sendStartPrivateTable(); }},
      {"vyn:iq:sendbetupdate", [] { facade().sendInfiniteModeBetUpdate("reload", 0, 0); }},
      {"vyn:iq:jointable", [] { facade().joinPublicTable(SnakeLadder::GameMode::Infinite, "1"); }},
  };
  for (const auto& [ns, send] : requests) {
    send();
    refuse(ns, std::string("No ") + ns);
    player().see(std::string("No ") + ns, 1s);
    // Gives one message time to pass before the next request is refused.
    player().wait(3s);
  }
}

TEST_F(Facade, ARefusedClaimMakesThatAchievementClaimableAgain) {
  logIn();
  wire.reply(
      wire.request("vyn:iq:achievement"),
      "<query xmlns='vyn:iq:achievement'><achievement><id>a1</id><status>unlocked</status></achievement></query>");
  // Marks the achievement as claimed ahead of the server's answer. The refusal has to undo exactly
  // this, or the player could not try again.
  shell().setAchievementStatus("a1", "claimed");
  facade().claimAchievement("a1");
  refuse("vyn:iq:claimachievement", "Not yet");

  player().see("Not yet", 1s);
  EXPECT_EQ(shell().getAchievementStruct()->achievements.at(0).status, "unlocked");
}

TEST_F(Facade, ARedeemedCouponsMessageTakesTheOneButtonDialogsPlace) {
  logIn();
  answerEverything();
  // The dialog is already open when the push arrives, so the new message has to replace it, not
  // wait behind it.
  shell().showMessageDialogSingleButton(POPUP_INFO, "Pick a table", [](bool) {});
  player().see("Pick a table", 1s);
  push("vyn:iq:broadcast:redeemedcouponstatus",
       "<message>500 coins are yours</message><incentive_chips>500</incentive_chips>");
  player().see("500 coins are yours", 1s);
  player().gone("Pick a table", 1s);
}

TEST_F(Facade, AnAdminMessageIsActedOnByItsType) {
  logIn();
  // The text of the rating dialog comes from this configuration, not from the rateus message, so
  // it must be answered before that message is pushed.
  reply("game:iq:getgameconfig", "<rateurl_and>market://lorba</rateurl_and><ratemsg>Five stars?</ratemsg>");
  answerEverything();
  const std::string ns = "zelvo:game:adminmessage";

  std::string days;
  // The days are sent unsorted, and each amount ends in its day: day 3 pays 703. That makes every
  // amount a unique text to find on screen.
  for (const std::string day : {"3", "1", "2", "4", "5", "6", "7"}) {
    days += "<loyalty_bonus><day>" + day + "</day><amount>70" + day + "</amount></loyalty_bonus>";
  }
  push(ns, "<type>daily_reward</type><today>3</today>" + days);
  const auto heightOf = [this](const host::Target& target) { return player().see(target, 1s).bounds.centre().y; };
  // Day 1 has the greater y although day 3 was sent first. With today being 3, the label for
  // tomorrow must be level with 704.
  EXPECT_GT(heightOf("701"), heightOf("703"));
  EXPECT_NEAR(heightOf(host::picture("tomorrow_label")), heightOf("704"), 10);
  player().back();

  push(ns, "<type>rateus</type>");
  player().see("Five stars?", 1s);
  player().back();

  push(ns, "<type>code_redeemed</type><message>Enjoy your coins</message>");
  player().see("Enjoy your coins", 1s);
}

TEST_F(Facade, ATipsAddressCountsAsFetchedOnlyOnceItsFileIsWritten) {
  support::WebServer tips;
  tips.serve("/tips", "Ladders go up");

  facade().getTipsAndHints(tips.url("/missing"));
  // The request has to have arrived before the check means anything. A failed download must not
  // record the address, or it would never be fetched again.
  ASSERT_TRUE(tips.awaitRequests(1));
  EXPECT_FALSE(settings().has("HINTS URL"));

  facade().getTipsAndHints(tips.url("/tips"));
  ASSERT_TRUE(support::eventually([] { return settings().has("HINTS URL"); }));
  EXPECT_EQ(settings().getString("HINTS URL"), tips.url("/tips"));
  EXPECT_EQ(settings().getString("HINTS AND TIPS"), support::dataPath("hints.txt"));
  EXPECT_THAT(support::readDataFile("hints.txt"), StartsWith("Ladders go up"));

  // The same address again loads the stored file, and does not even ask the web cache.
  support::writeDataFile("hints.txt", "Snakes go down");
  // The stored file now differs from the page, so a new download would show by bringing the old
  // text back.
  facade().getTipsAndHints(tips.url("/tips"));
  // Allows a wrongly started download to finish before the file is read.
  support::settle();
  EXPECT_THAT(support::readDataFile("hints.txt"), StartsWith("Snakes go down"));
}

TEST_F(Facade, ARequestLeftUnansweredClosesTheSession) {
  logIn();
  // Nothing answers the requests sent at login. After 29 seconds the session must still stand, and
  // within 7 more a new connection must be made.
  player().wait(29s);
  EXPECT_EQ(wire.connections(), 1);
  player().until([&] { return wire.connections() > 1; }, "a new login", 7s);
}

}  // namespace
