/*
 * Gives a test faked Java and a captured log at once, and a server and controller when
 * startController or logInAsGuest asks for them.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "host/stand_ins/stand_ins.h"
#include "session/jabber.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"

// The stand-ins for Java, the log, and a session for the tests that want one.
struct BridgeFixture : testing::Test {
  using Calls = std::vector<host::StandIns::Arguments>;

  // Runs before the members are destroyed, so the controller goes before its server.
  ~BridgeFixture() override { CJabber::destruct(); }

  CJabber& startController() {
    CJabber::init(game.emplace().clientSettings());
    support::settle();
    return CJabber::getInstance();
  }

  void logInAsGuest() {
    if (!CJabber::exists()) startController();
    CJabber::getInstance().LoginGuest("guest1", "secret");
    support::settle();
    // A failed ASSERT ends this helper alone; the calling test carries on.
    ASSERT_TRUE(CJabber::getInstance().IsLoggedIn());
  }

  support::LogCapture log;
  host::StandIns java;
  std::optional<support::FakeXmppServer> game;
};
