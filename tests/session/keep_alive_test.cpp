/*
 * Plays a server that leaves pings unanswered, so each test decides which answer arrives and when.
 * The login's own traffic is already forgotten when a test starts, so pings() counts from zero.
 * Time then moves in steps until the session pings again or closes.
 */
#include "tests/session/session_fixture.h"

namespace {

class KeepAlive : public SessionTest {
 protected:
  KeepAlive() {
    server.setScript({.answersPings = false});
    logIn();
  }

  std::size_t pings() const { return server.requests("google:relay").size(); }
};

TEST_F(KeepAlive, AnAnswerBringsASecondPingAtOnceAndTheNextCheckHalfAMinuteLater) {
  server.send("<iq type='error' id='ping'/>");
  EXPECT_EQ(pings(), 1u);
  server.send("<iq type='result' id='ping'/>");
  passTime(29s, 1s);
  EXPECT_EQ(pings(), 1u);
  passTime(1s);
  EXPECT_EQ(pings(), 2u);

  expectClosedAfter(30s);
}

TEST_F(KeepAlive, OnlyTheOwnServersAnswerCounts) {
  for (const std::string& from : {kGuest + "/Vyn", std::string("game.lorba.test")}) {
    server.send("<iq type='result' id='ping' from='" + from + "'/>");
  }
  server.send("<iq type='result' id='pingx'/>");
  EXPECT_EQ(pings(), 0u);

  server.send("<iq type='result' id='ping' from='guest.lorba.test'/>");
  passTime(30s, 1s);
  server.send("<iq type='result' id='ping' from='" + kGuest + "'/>");
  // One ping follows the host's answer at once, one comes with the check after 30 s, and one
  // follows the own account's answer.
  EXPECT_EQ(pings(), 3u);
}

TEST_F(KeepAlive, ASinglePingHasFifteenSecondsCheckedEveryFive) {
  jabber().StartSinglePing();
  EXPECT_EQ(server.wire(), R"(<iq type="get" id="pingx"><query xmlns="google:relay"/></iq>)");
  server.send("<iq type='result' id='pingx'/>");

  passTime(1s);
  jabber().StartSinglePing();
  // The second ping starts at 1 s and runs out at 16 s; checks fall on multiples of 5 s, so the
  // one at 20 s closes the session, 19 s after the start.
  expectClosedAfter(19s);
}

TEST_F(KeepAlive, AClosedSocketIsNoticedOnlyByTheTimeOut) {
  server.disconnect();
  jabber().SendMessageW(xmpp::Jid("t"), "hello?");
  passTime(29s, 1s);
  EXPECT_TRUE(jabber().IsLoggedIn());
  passTime(1s);
  EXPECT_THAT(logouts, ElementsAre(Logout{}));
}

TEST_F(KeepAlive, TwoTimeOutsInOnePollAreOneLogout) {
  // This request stays unanswered too, so its time-out falls due together with the ping's.
  jabber().SetPushToken("T");
  passTime(30s, 1s);
  EXPECT_EQ(logouts.size(), 1u);
  EXPECT_EQ(log.text().find("Logged Out..."), log.text().rfind("Logged Out..."));
}

}  // namespace
