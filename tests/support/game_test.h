#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>

#include "host/game.h"
#include "protocol/table/game_mode.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"

namespace support {

// The whole game, played through real touches on the stepped clock, as fast as the machine goes. What the driver waits
// for in vain fails the test, with the texts that were on the screen; so does a missing asset. A wait whose game time
// is up gives the other threads kRealPatience before it fails.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  // Starts the game with `options`, on the embedded practice server unless they name another.
  void launch();
  // From a fresh start until the login buttons stand still.
  void waitForLoginButtons();
  // From a fresh start to the main menu, with nothing over it. Each launches the game if need be.
  void logInAsGuest(const std::string& name = "Asha");
  void logInSocially();
  // From the main menu to the picker, past the tutorial page; and on to the waiting room of the public table.
  void openTablePicker(SnakeLadder::GameMode mode);
  void joinTable(SnakeLadder::GameMode mode);

  host::Driver& player() { return m_game->driver(); }
  host::StandIns& standIns() { return m_game->standIns(); }
  server::PracticeServer& server() { return *m_game->server(); }
  host::Game& game() { return *m_game; }
  static bool shows(const host::Target& target) { return host::findShown(target).has_value(); }

  host::Options options;
  // Printed when the test fails.
  LogCapture log;

 private:
  void reachMainMenu();

  std::unique_ptr<host::Game> m_game;
};

}  // namespace support
