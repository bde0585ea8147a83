#include "tests/journeys/hostile_server.h"
#include "app/dialogs/pop_up_dialog.h"
#include "engine/director.h"
#include "game/table_access.h"
#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "session/jabber.h"
#include "tests/soak/monkey.h"
#include "tests/support/caught_exceptions.h"
#include "tests/support/game_test.h"

namespace {

using namespace std::chrono_literals;
using host::picture;
using journeys::HostileServer;

constexpr const char* kWinner = "game:iq:broadcast:winner";

class HostileGame : public support::GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  HostileGame() {
    options.seed = GetParam();
    // The player whom the soak's monkey logs in again by itself.
    logInSocially();
  }

  static bool isOnBareMainMenu() {
    const engine::Node* const content = engine::director().content();
    return engine::director().content<MainMenuScene>() && !content->child<PopUpDialog>();
  }

  // Backs out of tables and dialogs, as a player would who has had enough, and logs in again if the session was lost.
  void returnToMainMenu() {
    for (int attempt = 0; attempt < 60 && !isOnBareMainMenu(); ++attempt) {
      if (engine::director().content<LoginScene>()) {
        if (shows("want to quit the Game")) player().back();
        player().tap(picture("login_facebook_button"));
        player().wait(5s);
        continue;
      }
      player().back();
      const auto accept = host::findShown(picture("popup_accept_button"));
      if (shows("want to quit the Game")) {
        player().back();
      } else if (accept) {
        player().tapAt(accept->bounds.centre());
      }
      player().wait(1s);
    }
    player().until(isOnBareMainMenu, "the main menu without a dialog");
  }
};

TEST_P(HostileGame, EndsOnAUsableScreenThatShowsTheLastWalletsMoney) {
  // A garbled push throws in its parser, which costs that push alone.
  support::expectCaughtExceptions();
  HostileServer hostile(GetParam(), journeys::kHostile);
  server().setPushFilter(hostile.filter());
  soak::Monkey monkey(game(), GetParam());
  // Until a game has ended at whichever table the player has come to.
  for (int minute = 0; minute < 90 && hostile.pushesSeen(kWinner) == 0; ++minute) {
    monkey.play(soak::Monkey::Mood::kPlaying, 1min);
  }
  ASSERT_GT(hostile.pushesSeen(kWinner), 0) << "no game came to its end";

  // From here on every push is whole, spoilt so that it shows, or followed by a forgery.
  hostile.setFaults(journeys::kDeceitful);
  returnToMainMenu();
  player().wait(10s);
  ASSERT_TRUE(hostile.lastWalletMoney());
  player().see(SnakeLadder::shortChips(*hostile.lastWalletMoney()), 1s);
  EXPECT_TRUE(CJabber::getInstance().IsLoggedIn());
  player().tap("CLASSIC");
  if (shows("MODE TUTORIAL")) player().back();
  player().see(picture("boardselection_title"));
}

INSTANTIATE_TEST_SUITE_P(Seed, HostileGame, testing::Range(1u, 5u));

}  // namespace
