#include <algorithm>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "server/login_throttle.h"
#include "server/session.h"
#include "tests/server/raw_client.h"
#include "tests/server/server_fixture.h"
#include "xmpp/element.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

using Login = ServerTest;

std::string transcriptOf(TestClient& client) {
  std::string text;
  for (const xmpp::Element& stanza : client.takeAll()) text += stanza.toString();
  return text;
}

TEST_F(Login, TheFirstOneMakesAnAccountThatSurvivesARestart) {
  {
    TestClient asha = logIn("asha", "my device id");
    ASSERT_TRUE(asha.isLoggedIn());
    asha.ask("vyn:iq:redeemcoupon", "<couponcode>welcome</couponcode>");
    asha.ask("zelvo:game:vcards",
             "<fb_id>asha</fb_id><vcard><PHOTO><TYPE>png</TYPE><BINVAL>ZmFjZQ==</BINVAL></PHOTO>"
             "<NICKNAME>Asha &amp; \"Co\"</NICKNAME></vcard>");
  }
  restart();
  for (const char* file : {"data/accounts.db", "data/accounts.db-wal"}) {
    EXPECT_THAT(base::readFile(folder.path() / file).value_or(""), Not(HasSubstr("my device id"))) << file;
  }

  TestClient thief = logIn("asha", "a guess");
  EXPECT_THAT(transcriptOf(thief), HasSubstr("<not-authorized"));
  EXPECT_FALSE(thief.isConnected());

  TestClient asha = logIn("asha", "my device id");
  EXPECT_EQ(numberIn(*asha.take(kWallet), "money"), 12000);
  const xmpp::Element card = payloadOf(
      asha.ask("zelvo:game:vcards", "<domain>guest.lorba.test</domain><fb_id>asha</fb_id>", "game.lorba.test", "get"));
  EXPECT_EQ(card.childText("NICKNAME"), "Asha & \"Co\"");
  EXPECT_EQ(card.childText("vcard"), "ZmFjZQ==");
}

TEST_F(Login, ASecondOneEndsTheFirstButAWrongPasswordDoesNot) {
  TestClient first = logIn("asha");
  EXPECT_FALSE(logIn("asha", "a guess").isLoggedIn());
  EXPECT_TRUE(first.isConnected());

  TestClient second = logIn("asha");
  EXPECT_THAT(transcriptOf(first), HasSubstr("<conflict xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\""));
  EXPECT_FALSE(first.isConnected());
  EXPECT_EQ(coinsOf(second), 10000);
}

TEST_F(Login, UnsoundCredentialsAreRefused) {
  EXPECT_FALSE(logIn("").isLoggedIn());
  EXPECT_FALSE(logIn("asha", "").isLoggedIn());
  EXPECT_FALSE(logIn("meera@bot.lorba.test/x").isLoggedIn());
}

// A user name that XML cannot hold makes no JID: the login is refused, and none of its bytes come back, nor reach
// another player later as the account's name.
TEST_F(Login, AUserNameThatXmlCannotHoldIsRefused) {
  for (const std::string user : {"\xff", "asha\xef\xbf\xbe", "\xed\xa0\x80"}) {
    SCOPED_TRACE(testing::PrintToString(user));
    RawClient client(server->port());
    client.sendLogin(user, "secret");
    std::string text;
    EXPECT_TRUE(support::eventually([&] {
      text += client.read();
      return base::contains(text, "<success") || base::contains(text, "failure");
    }));
    EXPECT_THAT(text, HasSubstr("<not-authorized"));
    EXPECT_TRUE(xmpp::isXmlText(text));
  }
}

TEST_F(Login, EveryRequestIsAnswered) {
  TestClient asha = logIn("asha");
  const xmpp::Element pong = asha.ask("google:relay", "", "", "get");
  EXPECT_THAT(pong, IsResult());
  EXPECT_FALSE(pong.hasAttr("from"));
  EXPECT_THAT(asha.ask("game:iq:nonsense"), IsRefusal());

  asha.takeAll();
  asha.write("<presence/><iq type='result' id='push1'/><iq type='get' id='bare'/>");
  const auto answers = asha.takeAll();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].attr("id"), "bare");
}

// Read with the login, a stanza waits for the verdict, and then has the limits of a session that has logged in, however
// many logins wait for theirs.
TEST_F(Login, WhatComesWithTheLoginIsServedOnceItIsLetIn) {
  std::vector<RawClient> eager;
  for (int i = 0; i < 16; ++i) {
    eager.emplace_back(server->port(), "127.0.0." + std::to_string(2 + i))
        .send(RawClient::loginText("eager" + std::to_string(i), "secret") +
              "<iq type='get' id='long'><query xmlns='google:relay'>" +
              std::string(4 * Session::kMaxStanzaBytesBeforeLogin, 'x') + "</query></iq>");
  }
  std::vector<std::string> heard(eager.size());
  EXPECT_TRUE(support::eventually([&] {
    for (std::size_t i = 0; i < eager.size(); ++i) heard[i] += eager[i].read();
    return std::ranges::all_of(heard, [](const std::string& text) { return base::contains(text, "id=\"long\""); });
  }));
  for (std::size_t i = 0; i < eager.size(); ++i) {
    EXPECT_THAT(heard[i], HasSubstr("<success")) << i;
    EXPECT_FALSE(eager[i].isClosed()) << i;
  }
}

TEST_F(Login, BadXmlEndsThatConnectionAlone) {
  TestClient bystander = logIn("ravi");
  const auto messageOf = [](std::size_t bytes) { return "<message>" + std::string(bytes, 'x') + "</message>"; };
  bystander.write(messageOf(200'000));
  TestClient culprit = logIn("asha");
  culprit.write("<iq><query></iq>");
  EXPECT_TRUE(support::eventually([&] { return !culprit.isConnected(); }));

  // A session's budget lets a megabyte in over a couple of minutes, the bystander's as well.
  TestClient greedy = logIn("asha");
  greedy.write(messageOf(1 << 20));
  for (auto elapsed = 0s; greedy.isConnected() && elapsed < 150s; elapsed += 1s) support::passTime(1s, 1s);
  EXPECT_TRUE(support::eventually([&] { return !greedy.isConnected(); }));
  EXPECT_EQ(coinsOf(bystander), 10000);
}

TEST_F(Login, AServerDoesNotStartOnATakenPortOrOverADamagedFile) {
  EXPECT_THROW(PracticeServer({.port = server->port()}), std::runtime_error);
  EXPECT_THROW(PracticeServer({.firstDice = {7}}), std::runtime_error);

  const auto file = folder.path() / "accounts.json";
  base::writeFileAtomically(file, R"([{"jid": "a@b", "coins": "many"}])");
  EXPECT_THROW(PracticeServer({.dataFolder = folder.path()}), std::runtime_error);
  EXPECT_THAT(*base::readFile(file), HasSubstr("many"));
}

// The right password forgives an address the slips at its own account, and none of the guesses at others'.
TEST(LoginThrottleRecord, LoggingInForgivesOnlyTheSlipsAtOnesOwnAccount) {
  struct Case {
    int slips;    // Wrong passwords for the account that then logs in.
    int guesses;  // Wrong passwords for other accounts.
    bool waits;   // Whether a try for yet another account from there waits afterwards.
  };
  const Case cases[] = {
      {LoginThrottle::kFreeTries + 2, 0, false},
      {0, LoginThrottle::kFreeTries, true},
      {2, LoginThrottle::kFreeTries, true},
      {2, LoginThrottle::kFreeTries - 1, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.slips << " slips, " << test.guesses << " guesses");
    LoginThrottle throttle;
    const std::string from = "127.0.0.2";
    for (int i = 0; i < test.slips; ++i) throttle.onFailure("own@guest.lorba.test", from);
    for (int i = 0; i < test.guesses; ++i) throttle.onFailure("other" + std::to_string(i) + "@guest.lorba.test", from);
    throttle.onSuccess("own@guest.lorba.test", from);
    EXPECT_EQ(throttle.waitFor("own@guest.lorba.test", from) > 0s, test.waits);
    EXPECT_EQ(throttle.waitFor("someone@guest.lorba.test", from) > 0s, test.waits);
    EXPECT_EQ(throttle.waitFor("someone@guest.lorba.test", "127.0.0.3"), 0s);
  }
}

using Controls = ServerTest;

TEST_F(Controls, RefuseOneRequestOrEveryLoginOrFallSilent) {
  TestClient asha = logIn("asha");
  server->refuseNextRequest("game:iq:pdm", "Not now");
  EXPECT_EQ(asha.ask("game:iq:pdm").childText("game:iq:pdm", "error"), "Not now");
  EXPECT_THAT(asha.ask("game:iq:pdm"), IsResult());

  server->setSilent(true);
  EXPECT_EQ(asha.ask("vyn:iq:redeemcoupon", "<couponcode>welcome</couponcode>"), xmpp::Element());
  server->setSilent(false);
  EXPECT_EQ(coinsOf(asha), 10000);

  server->refuseLogins(true);
  EXPECT_FALSE(logIn("ravi").isLoggedIn());
}

TEST_F(Controls, HitOnlyTheNamedPlayer) {
  TestClient asha = logIn("asha");
  TestClient ravi = logIn("ravi");
  join(asha);
  join(ravi, "infinite");
  server->killTable("asha");
  EXPECT_EQ(asha.take(kUpdate)->childText("kill"), "true");
  EXPECT_FALSE(ravi.take(kUpdate));

  server->sendStreamError("system-shutdown", "ravi");
  EXPECT_THAT(transcriptOf(ravi), HasSubstr("<system-shutdown"));
  EXPECT_TRUE(asha.isConnected());
}

TEST_F(Controls, TheFilterGetsPushesButNotReplies) {
  TestClient asha = logIn("asha");
  asha.takeAll();
  server->setPushFilter([](const std::string& push) { return std::vector{push, push}; });
  join(asha);
  const auto stanzas = asha.takeAll();
  ASSERT_EQ(stanzas.size(), 3u);
  EXPECT_EQ(stanzas[1], stanzas[2]);
}

}  // namespace
}  // namespace server
