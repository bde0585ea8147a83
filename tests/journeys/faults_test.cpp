#include "session/jabber.h"
#include "tests/support/game_test.h"

namespace {

using namespace std::chrono_literals;
using host::picture;

constexpr const char* kRetry = "There is a problem with your internet connection";

// A classic game in which the player has climbed a ladder: 10,500 coins, less the boot of 1,000, plus 100.
class MidGame : public support::GameTest {
 protected:
  MidGame() {
    options.dice = {6, 1, 1, 2, 3, 1, 3, 4, 5, 2, 5, 3, 1, 1, 4, 2, 3};
    logInAsGuest();
    joinTable(SnakeLadder::GameMode::Classic);
    player().tap(picture("tap_text"));
    player().tap(picture("tap_text"));
    player().see("9,600");
  }

  // The board shows her coins and takes her next roll.
  void expectToPlayOn() {
    player().until([] { return CJabber::getInstance().IsLoggedIn(); }, "a session");
    player().see(picture("tap_text"), 2min);
    // A game begun anew would show 9,500 after the boot, so 9,600 proves that the old one was
    // kept.
    EXPECT_TRUE(shows("9,600"));
    player().tap(picture("tap_text"));
    player().see(picture("Numbers_Coins"), 3s);
    EXPECT_FALSE(shows("Time is up"));
  }

  void logInAgain() {
    player().gone(picture("popup_9patch"));
    player().tap("LOGIN AS GUEST");
    player().wait(1.5s);
    player().tap(picture("avatar_continue_button"));
  }
};

TEST_F(MidGame, TheNetworkGoesAndComesBack) {
  standIns().setNetwork(false);
  player().see(kRetry, 1s);
  player().wait(5s);
  standIns().setNetwork(true);
  player().gone(kRetry, 1s);
  expectToPlayOn();
}

TEST_F(MidGame, TheAppGoesToTheBackgroundAndComesBack) {
  player().background();
  player().wait(10s);
  player().foreground();
  expectToPlayOn();
}

TEST_F(MidGame, TheSocketDrops) {
  server().dropSocket();
  // Without this wait the checks below could pass on the old session, before the client has
  // noticed its loss.
  player().until([] { return !CJabber::getInstance().IsLoggedIn(); }, "the session to time out", 75s);
  expectToPlayOn();
}

TEST_F(MidGame, TheServerFallsSilentForAWhile) {
  server().setSilent(true);
  // The silence has to outlast the session, or nothing would have been lost that must be
  // recovered.
  player().until([] { return !CJabber::getInstance().IsLoggedIn(); }, "the session to time out", 75s);
  server().setSilent(false);
  expectToPlayOn();
}

TEST_F(MidGame, TheTableIsKilled) {
  server().killTable();
  player().see("Your Session has been Expired.", 1s);
  player().back();
  player().wait(2s);
  player().see("9,600", 1s);
  joinTable(SnakeLadder::GameMode::Classic);
}

TEST_F(MidGame, TheAccountLogsInElsewhere) {
  server().sendStreamError("conflict");
  player().see("This user has signed in from some other location.", 1s);
  logInAgain();
  expectToPlayOn();
}

}  // namespace
