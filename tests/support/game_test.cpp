/*
 * Drives the complete game through its screens by what is visible on them. launch() creates the
 * game from `options`, and the login helpers call it through waitForLoginButtons(), then end in
 * reachMainMenu(). The table helpers carry on from that menu. TearDown() ends the game and prints
 * the log of a failed test.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "engine/files.h"

namespace support {

using namespace std::chrono_literals;
using host::picture;

// The fixed seed keeps runs repeatable, and the infinite speed spends no real time on pacing. A
// test may change the options until launch().
GameTest::GameTest()
    : options{.display = host::Display::kNone, .speed = std::numeric_limits<double>::infinity(), .seed = 1} {}

void GameTest::TearDown() {
  constexpr std::size_t kLogTail = 6000;
  EXPECT_THAT(engine::files::missingAssets(), testing::IsEmpty());
  // The game ends before the log is read, so that the lines of its shutdown are in it.
  m_game.reset();
  const std::string text = log.text();
  // A log of 10000 bytes is printed from byte 4000; one shorter than the tail is printed whole.
  if (HasFailure()) std::cerr << "The end of the log:\n" << text.substr(text.size() - std::min(text.size(), kLogTail));
}

void GameTest::launch() {
  // A second call keeps the running game, so options changed after the first have no effect.
  if (m_game) return;
  m_game = std::make_unique<host::Game>(options);
  player().setRealPatience(kRealPatience);
}

void GameTest::logInAsGuest(const std::string& name) {
  waitForLoginButtons();
  player().tap("LOGIN AS GUEST");
  player().wait(1.5s);
  player().tap(picture("avatar_3.png"));
  player().wait(1.5s);
  player().tap("ENTER NAME");
  player().type(name);
  player().tap(picture("avatar_continue_button"));
  reachMainMenu();
}

void GameTest::logInSocially() {
  waitForLoginButtons();
  player().tap(picture("login_facebook_button"));
  reachMainMenu();
}

void GameTest::waitForLoginButtons() {
  launch();
  player().see("LOGIN AS GUEST");
  player().wait(1s);
}

void GameTest::reachMainMenu() {
  player().see(picture("mainmenu_settings_button"));
  // Gives the daily bonus time to appear over the menu. It doesn't always come, so it is closed
  // only if it shows.
  player().wait(5s);
  if (shows(picture("dailybonus_title"))) player().back();
  player().wait(1s);
}

void GameTest::openTablePicker(SnakeLadder::GameMode mode) {
  player().tap(mode == SnakeLadder::GameMode::Classic ? "CLASSIC" : "ENDLESS");
  if (shows("MODE TUTORIAL")) player().back();
  player().see(picture("boardselection_title"));
}

void GameTest::joinTable(SnakeLadder::GameMode mode) {
  openTablePicker(mode);
  player().tap("PLAY");
  player().see(picture("sessionsscreen_username_placeholder"));
}

}  // namespace support
