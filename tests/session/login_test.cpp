/*
 * Follows a session from the login call to its close: what it writes, which error each refusal
 * yields, whether the server's cached address survives, and when receivers hear of a change. With
 * acceptsLogin off the server stays silent, and the test sends the answer by hand. Closing passes
 * through the fixture, which records the logout and clears the session, so one test can log in
 * many times. base::settle() lets the session finish its work while its reports still wait;
 * settle() also delivers them. Tests of the gap between the two call them in that order.
 */
#include <fstream>
#include <sstream>

#include "base/message_loop.h"
#include "engine/files.h"
#include "tests/session/session_fixture.h"
#include "xmpp/stream_reader.h"

namespace {

using Login = SessionTest;

const std::string kSasl = " xmlns='urn:ietf:params:xml:ns:xmpp-sasl'";
// What the guest "abc" sends as PLAIN credentials. The log test searches for the same text, so it
// has to match the wire exactly, or not finding it would prove nothing.
const std::string kCredentials = "ADucMYU2TRa2T6KuHcNyGjHpCmu1V7F6XJF2DEG1XzkvJDTdWz==";

// The text goes to the log as the reason for the logout, which is why callers can choose it.
std::string streamError(const std::string& condition, const std::string& text = "bye") {
  const std::string ns = " xmlns='urn:ietf:params:xml:ns:xmpp-streams'";
  return "<stream:error><" + condition + ns + "/><text" + ns + ">" + text + "</text></stream:error>";
}

TEST_F(Login, SendsHeaderAndCredentialsUnaskedAndHoldsEverythingElseUntilSuccess) {
  // Fixes the stamp in the presence: 3 February 2031, 04:05:06 becomes 20310203T04:05:06.
  base::Clock::setDate(std::chrono::sys_days(std::chrono::February / 3 / 2031) + 4h + 5min + 6s);
  // An answered ping would bring another at once and upset the count of three stanzas below.
  server.setScript({.acceptsLogin = false, .answersPings = false});
  jabber().GetSettings().useTls = true;
  jabber().LoginGuest("abc");

  EXPECT_EQ(server.wire(), R"(<stream:stream to="guest.lorba.test" xml:lang="*" version="1.0" oversion="2.0" )"
                           R"(xmlns:stream="http://etherx.jabber.org/streams" xmlns="jabber:client">)"
                           "\r\n"
                           R"(<zelvoauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><auth mechanism="PLAIN">)" +
                               kCredentials +
                               "</auth><version>1.2</version><platform>android</platform><resource>Vyn</resource>"
                               "<language>english</language></zelvoauth>");
  EXPECT_EQ(jabber().GetJabberState(), JabberState::LoggingIn);
  EXPECT_TRUE(jabber().GetMyJid().isEmpty());

  // From here on the wire holds only what the success releases: the ping, the presence and the
  // request for the product list, in that order.
  server.forget();
  server.send(kHeader + "<success" + kSasl + "><jid>me@guest.lorba.test/Vyn</jid></success>");
  EXPECT_THAT(server.wire(),
              testing::StartsWith(R"(<iq type="get" id="ping"><query xmlns="google:relay"/></iq>)"
                                  R"(<presence><status>Available</status><priority>0</priority>)"
                                  R"(<x xmlns="jabber:x:delay" stamp="20310203T04:05:06"/></presence>)"
                                  R"(<iq type="get" to="game.lorba.test" id="N11talk_common18GetProductListTaskE0">)"));
  EXPECT_EQ(server.stanzas().size(), 3u);
  EXPECT_EQ(jabber().GetMyJid().str(), "me@guest.lorba.test/Vyn");
  EXPECT_EQ(jabber().getLoginTypeValue(), "guest");
}

TEST_F(Login, RequestsOfTheLoggedInReceiversGoBeforeTheProductList) {
  jabber().signals().SignalLoggedIn.connect([] { jabber().SetPushToken("T"); });
  jabber().LoginGuest("abc");
  // If the token were never sent, find() would return npos, the largest value, and the comparison
  // would fail as well.
  EXPECT_LT(server.wire().find("devicetoken"), server.wire().find("productlist"));
}

TEST_F(Login, ASuccessWithoutAJidLogsInAsNobody) {
  server.setScript({.acceptsLogin = false});
  jabber().LoginFacebook("fb_7", "token");
  server.send(kHeader + "<success" + kSasl + "/>");
  EXPECT_TRUE(jabber().IsLoggedIn());
  EXPECT_TRUE(jabber().GetMyJid().isEmpty());
}

TEST_F(Login, EachRefusalHasItsErrorAndOnlySomeCostTheServersAddress) {
  struct Case {
    std::string answer;
    Logout logout;  // Its flag says that the address was kept.
    std::string logged;
  };
  const std::string open = "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' ";
  const std::string refused = "User is not authorized (Check your username and password)";
  std::string deep;
  // Well-formed XML, 64 elements deep inside the iq, so that only its depth can be the reason for
  // the refusal.
  for (int depth = 0; depth < 64; ++depth) deep = "<a>" + deep + "</a>";
  using enum XmppError;
  // A header counts as the wrong version if its version is 1.1, its default namespace is not
  // jabber:client, or its id is missing. The percent signs in the shutdown text must reach the log
  // unchanged, which shows that it is not used as a format. A stream error without a text gets a
  // general message instead. In the last case the opening tag of the iq takes the stanza just past
  // the limit.
  const Case cases[] = {
      {kHeader + "<failure" + kSasl + "/>", {Unauthorized, 0, true}, refused},
      {kHeader + "<stream:features/>", {Unauthorized, 0, true}, refused},
      {"<failure" + kSasl + "><not-authorized/></failure>", {Unauthorized, 0, true}, refused},
      {"<failure" + kSasl + "><aborted/></failure>", {Version, 0, true}, "XMPP version error"},
      {open + "xmlns='jabber:client' version='1.1' id='1'>", {Version, 0, true}, "XMPP version error"},
      {open + "xmlns='jabber:server' version='1.0' id='1'>", {Version, 0, true}, "XMPP version error"},
      {open + "xmlns='jabber:client' version='1.0'>", {Version, 0, true}, "XMPP version error"},
      {kHeader + streamError("conflict"), {Stream, 0, true}, "bye"},
      {kHeader + streamError("system-shutdown", "100%s%n"), {Stream, 1, true}, "100%s%n"},
      {kHeader + "<stream:error/>", {Stream, 1, true}, "XMPP stream error"},
      {kHeader + "<failure" + kSasl + "><missing-username xmlns='google:auth'/></failure>",
       {MissingUsername, 0, false},
       "Unknown error"},
      {kHeader + "</stream:stream>", {DocumentClosed, 0, false}, "Closed by </stream:stream>"},
      {"<!DOCTYPE a>", {Xml, 0, false}, "Malformed XML or encoding error"},
      {kHeader + "<!ENTITY a 'b'>", {Xml, 0, false}, "Malformed XML or encoding error"},
      {kHeader + "<iq>" + deep + "</iq>", {Xml, 0, false}, "Malformed XML or encoding error"},
      {kHeader + "<iq>" + std::string(xmpp::StreamReader::kMaxStanzaBytes, 'x'),
       {Xml, 0, false},
       "Malformed XML or encoding error"},
  };
  server.setScript({.acceptsLogin = false});
  // Names under .invalid never resolve, so only the cached entry can lead to the fake server.
  jabber().GetSettings().server = SocketAddress("game.invalid", server.port());
  for (const Case& each : cases) {
    SCOPED_TRACE(each.answer);
    // Entered again for each case, since some of them drop it.
    SocketAddress::AddCachedHost("game.invalid", "127.0.0.1");
    logouts.clear();
    // Several cases log the same reason, so each one searches only the text added since its own
    // start.
    const std::size_t logStart = log.text().size();
    jabber().DoLogout(true);  // Sets the flag afresh.
    jabber().LoginGuest("abc");
    server.send(each.answer);

    EXPECT_THAT(logouts, ElementsAre(each.logout));
    EXPECT_EQ(SocketAddress::CacheSize(), each.logout.flag ? 1u : 0u);
    EXPECT_THAT(log.text().substr(logStart), HasSubstr("Jabber: Logged Out...  " + each.logged + "\n"));
  }
}

TEST_F(Login, AStreamErrorAfterTheLoginCostsTheAddressButALogoutDoesNot) {
  int exhausted = 0;
  jabber().signals().SignalServerListExhausted.connect([&] { ++exhausted; });
  jabber().GetSettings().server = SocketAddress("game.invalid", server.port());
  SocketAddress::AddCachedHost("game.invalid", "127.0.0.1");

  logIn();
  jabber().SendMessageW(xmpp::Jid("t"), "last words");
  jabber().DoLogout(true);
  // A message sent just before the logout still goes out ahead of the closing tag.
  EXPECT_THAT(server.wire(), testing::EndsWith("last words</body></message></stream:stream>"));
  EXPECT_EQ(exhausted, 0);
  EXPECT_EQ(jabber().getLoginTypeValue(), "none");

  logIn();
  // During a login the same error keeps the address, as the table above shows. After the login it
  // drops it, so the flag is false and the exhausted signal fires once.
  server.send(streamError("conflict"));
  EXPECT_EQ(exhausted, 1);
  EXPECT_THAT(logouts, ElementsAre(Logout{XmppError::None, 0, true}, Logout{XmppError::Stream, 0, false}));
}

TEST_F(Login, EveryChangeIsReportedAndItsReceiverReadsTheStateAsItStandsThen) {
  using enum JabberState;
  std::vector<JabberState> seen;
  jabber().signals().SignalStateChanged.connect([&] { seen.push_back(jabber().GetJabberState()); });
  jabber().LoginGuest("abc");
  base::settle();
  // The login is complete, but no receiver has been told yet.
  ASSERT_TRUE(jabber().IsLoggedIn() && seen.empty());
  settle();
  // Both the session and its client announce the start, and the login was over before the first report.
  EXPECT_THAT(seen, ElementsAre(LoggedIn, LoggedIn, LoggedIn, LoggedIn));
}

TEST_F(Login, TheStateReadsConnectingUntilTheGameThreadHearsOfTheClose) {
  logIn();
  std::vector<JabberState> seen;
  jabber().signals().SignalStateChanged.connect([&] { seen.push_back(jabber().GetJabberState()); });
  jabber().DoLogout(true);
  base::settle();
  EXPECT_EQ(jabber().GetJabberState(), JabberState::Connecting);
  // The receiver still reads Closed. The fixture's handler then clears the session, which leaves
  // None.
  settle();
  EXPECT_THAT(seen, ElementsAre(JabberState::Closed));
  EXPECT_EQ(jabber().GetJabberState(), JabberState::None);
  EXPECT_FALSE(jabber().isMainThreadActive());
}

TEST_F(Login, AMuteServerEndsTheAttemptAfterThirtySeconds) {
  server.setScript({.acceptsLogin = false});
  jabber().LoginGuest("abc");
  expectClosedAfter(30s);
}

TEST_F(Login, NoConnectionEndsTheAttemptAfterFifteenSeconds) {
  // The temporary server is gone at the end of this statement, so nothing listens on its port any
  // more.
  const std::uint16_t closedPort = support::FakeXmppServer().port();
  // The second host fails in the resolver without a query, and must not end up at the listener on this machine.
  for (const SocketAddress& address :
       {SocketAddress("127.0.0.1", closedPort), SocketAddress("no..host", server.port())}) {
    // expectClosedAfter() wants no logout before the time is up and exactly one after it, so the
    // first address's logout must not remain.
    logouts.clear();
    jabber().GetSettings().server = address;
    jabber().LoginGuest("abc");
    // Without a connection the limit is 15 s, half of what a connected but silent server gets.
    expectClosedAfter(15s);
  }
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(Login, AnAddressThatTheSystemRefusesEndsTheAttemptAtOnce) {
  jabber().GetSettings().server = SocketAddress("255.255.255.255", server.port());  // TCP cannot broadcast.
  jabber().LoginGuest("abc");
  settle();
  EXPECT_THAT(logouts, ElementsAre(Logout{}));
}

TEST_F(Login, AGuestWithoutADeviceIdIsRefusedWithoutConnecting) {
  jabber().LoginGuest("");
  EXPECT_EQ(server.connections(), 0);
  ASSERT_EQ(logouts.size(), 1u);
  EXPECT_EQ(logouts[0].error, XmppError::MissingUsername);
}

TEST_F(Login, ASecondLoginChangesNothing) {
  logIn();
  jabber().LoginFacebook("fb_7", "token");
  // The second call neither connects nor overwrites the settings of the guest who is already
  // logged in.
  EXPECT_EQ(server.connections(), 1);
  EXPECT_EQ(jabber().GetSettings().password, "abc");
  EXPECT_EQ(jabber().getLoginType(), LoginType::Guest);
}

TEST_F(Login, AReportThatIsStillOnItsWayReachesNoLaterSessionOrController) {
  logIn();
  jabber().DoLogout(true);
  base::settle();
  // The close is done but its report is still waiting. Clear(true) logs in again, and the old
  // report must not end the new session; otherwise logouts would not be empty below.
  jabber().Clear(true);
  settle();
  EXPECT_TRUE(jabber().IsLoggedIn());

  jabber().DoLogout(true);
  base::settle();
  // The same gap once more, but now a new controller takes the place of the one that the report
  // was meant for.
  CJabber::init(server.clientSettings());
  settle();
  EXPECT_EQ(jabber().GetJabberState(), JabberState::None);
  EXPECT_THAT(logouts, IsEmpty());

  // The fixture's destructor calls destruct() again, so it has to cope with there being no
  // controller.
  CJabber::destruct();
  EXPECT_THROW(CJabber::getInstance(), JabberException);
}

TEST_F(Login, SurvivesTwoHundredTeardownsAtEveryStage) {
  for (int round = 0; round < 200; ++round) {
    jabber().LoginGuest("abc");
    // The remainder picks the stage at which Clear(false) strikes: 0 right after the login call, 1
    // once the session has worked but its reports wait, 2 after the reports, 3 with a logout under
    // way.
    if (round % 4 >= 1) base::settle();
    if (round % 4 >= 2) settle();
    jabber().StartSinglePing();
    if (round % 4 >= 3) jabber().DoLogout(true);
    jabber().Clear(false);
  }
  settle();
  logIn();
  EXPECT_TRUE(jabber().IsLoggedIn());
}

TEST_F(Login, TheMessageLogShowsTheTrafficButNotTheCredentials) {
  logIn();
  std::stringstream file;
  file << std::ifstream(engine::files::writablePath() + "MsgLog.txt").rdbuf();
  // Both the file and the captured log must show the traffic with the credentials replaced.
  for (const std::string& text : {file.str(), log.text()}) {
    EXPECT_THAT(text, testing::ContainsRegex(">>>>>>>>>>>> SEND >>>>>>>>>>>> : [0-9]{8}T[0-9:]{8}\n"));
    EXPECT_THAT(text, HasSubstr("<<<<<<<<<<<< RECV <<<<<<<<<<<< : "));
    EXPECT_THAT(text, HasSubstr("<auth mechanism=\"PLAIN\">\n ## TEXT REMOVED ##\n"));
    EXPECT_THAT(text, Not(HasSubstr(kCredentials)));
  }
}

}  // namespace
