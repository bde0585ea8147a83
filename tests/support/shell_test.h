#pragma once

#include <string>

#include "app/app_shell.h"
#include "engine/director.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/game_test.h"
#include "tests/support/web_server.h"

namespace support {

// The whole game on a scripted server, which says only what the test tells it to.
class ShellTest : public GameTest {
 protected:
  static constexpr const char* kService = "game.lorba.test";
  static constexpr const char* kTable = "t1@game.lorba.test";

  // Launches the game and waits for the login scene.
  void reachLoginScene();
  // From there to the main menu, with the requests of the login still unanswered.
  void startGuestSession();
  void startSocialSession();
  // The same, with nothing left to wait for.
  void enterAsGuest();
  void enterSocially();

  // Gives every request that has been sent an empty result, and forgets it.
  void answerEverything();
  // Each lets the game handle what was sent, and any change of scene that follows.
  void push(const std::string& ns, const std::string& children, const std::string& from = kService);
  void reply(const std::string& ns, const std::string& children = {});
  void refuse(const std::string& ns, const std::string& error);
  void settle() { player().wait(engine::Seconds(0.1)); }

  // A snapshot of kTable with the local player, and "Ravi" in the second seat.
  void pushSnapshot(const std::string& state, const std::string& mode = "classic");
  static std::string seat(const std::string& id, int color, const std::string& name);
  static constexpr const char* kRavi = "ravi@guest.lorba.test";

  static AppShell& shell() { return *AppShell::getDelegate(); }
  template <class Scene>
  static bool isOn() {
    return engine::director().content<Scene>() != nullptr;
  }

  FakeXmppServer wire;
  WebServer web;
};

}  // namespace support
