#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <ostream>
#include <vector>

#include "session/jabber.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"

using namespace std::chrono_literals;
using support::passTime;
using support::settle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Logout {
  XmppError error = XmppError::None;
  int subCode = 0;
  bool flag = false;

  bool operator==(const Logout&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Logout& logout) {
    return out << "error " << static_cast<int>(logout.error) << '.' << logout.subCode << " flag " << logout.flag;
  }
};

// A controller and a server. Like the app, the fixture clears every session that has closed.
class SessionTest : public testing::Test {
 protected:
  // The guest with the device id "abc".
  static inline const std::string kGuest = "900150983cd24fb0d6963f7d28e17f72@guest.lorba.test";
  static inline const std::string kHeader{support::FakeXmppServer::kStreamHeader};
  static constexpr std::string_view kProductList = "game:iq:productlist";

  SessionTest() {
    CJabber::init(server.clientSettings());
    settle();  // As in the app, the controller's start-up closure runs in a frame before any login.
    jabber().signals().SignalLoggedOut.connect([this](XmppError error, int subCode, bool flag) {
      logouts.push_back({error, subCode, flag});
      jabber().Clear(false);
    });
  }
  ~SessionTest() override { CJabber::destruct(); }

  static CJabber& jabber() { return CJabber::getInstance(); }

  // Leaves nothing unanswered and nothing recorded.
  void logIn(const std::string& deviceId = "abc") {
    jabber().LoginGuest(deviceId);
    server.reply(server.request(kProductList));
    server.forget();
  }

  // The session closes, with no error, once `time` has passed and not a second sooner.
  void expectClosedAfter(base::Duration time) {
    passTime(time - 1s, 1s);
    EXPECT_THAT(logouts, IsEmpty());
    passTime(1s);
    EXPECT_THAT(logouts, ElementsAre(Logout{}));
  }

  support::LogCapture log;
  support::FakeXmppServer server;
  std::vector<Logout> logouts;
};
