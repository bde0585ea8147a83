#include <gmock/gmock.h>

#include <atomic>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "base/base64.h"
#include "base/message_loop.h"
#include "base/text.h"
#include "server/accounts.h"
#include "server/gateway.h"
#include "server/session.h"
#include "tests/server/raw_client.h"
#include "tests/support/caught_exceptions.h"
#include "tests/support/stepping.h"

// What a session may make the server hold, and what becomes of one that the server has no memory for.
namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

const std::string kHeader =
    R"(<stream:stream to="guest.lorba.test" version="1.0" xmlns:stream="http://etherx.jabber.org/streams" )"
    R"(xmlns="jabber:client">)";

// The game port alone, with handlers of the test's own.
class HeldMemory : public testing::Test {
 protected:
  HeldMemory() {
    loop.send([&] {
      gateway.emplace(loop, accounts, "127.0.0.1", 0,
                      Gateway::Handlers{.onLogin = [this](Account& account) { onLogin(account); },
                                        .onLogout = [](Account&) {},
                                        .onRequest = [this](const Request& request) { onRequest(request); },
                                        .onMessage =
                                            [this](Account&, const xmpp::Element& message) {
                                              messageBytes = message.toString().size();
                                            }});
    });
  }
  ~HeldMemory() override {
    loop.send([&] { gateway.reset(); });
    loop.stop();
  }

  // All that has come, once it contains the text or the connection has closed.
  static std::string awaitText(RawClient& client, std::string& text, std::string_view wanted) {
    EXPECT_TRUE(support::eventually([&] {
      text += client.read();
      return base::contains(text, wanted) || client.isClosed();
    })) << wanted;
    return text += client.read();
  }

  base::MessageLoop loop{{.name = "gateway"}};
  Accounts accounts;
  std::optional<Gateway> gateway;
  std::function<void(Account&)> onLogin = [](Account&) {};
  std::function<void(const Request&)> onRequest = [](const Request& request) { request.reply(); };
  std::atomic<std::size_t> messageBytes = 0;
};

// The credentials, padded to that size in a child that the server does not read.
std::string loginOfSize(std::size_t bytes, const std::string& user) {
  const std::string start = R"(<zelvoauth xmlns="urn:ietf:params:xml:ns:xmpp-sasl"><auth mechanism="PLAIN">)" +
                            base::encodeBase64('\0' + user + '\0' + "secret") +
                            "</auth><resource>Vyn</resource><version>";
  const std::string end = "</version></zelvoauth>";
  return start + std::string(bytes - start.size() - end.size(), 'r') + end;
}

TEST_F(HeldMemory, AStanzaMayBeLongerOnceTheClientHasLoggedIn) {
  for (const std::size_t extra : {0, 1}) {
    SCOPED_TRACE(extra);
    RawClient early(gateway->port(), "127.0.0.2");
    early.send(kHeader + loginOfSize(Session::kMaxStanzaBytesBeforeLogin + extra, "early" + std::to_string(extra)));
    std::string heard;
    EXPECT_THAT(awaitText(early, heard, "<success"), HasSubstr(extra == 0 ? "<success" : "not-well-formed"));

    RawClient late(gateway->port(), "127.0.0.3");
    late.sendLogin("late" + std::to_string(extra), "secret");
    heard.clear();
    awaitText(late, heard, "<success");
    // What the budget lets in at once, then the rest as the session earns it.
    const std::string body(Session::kMaxStanzaBytes - std::string("<message><body></body></message>").size(), 'x');
    late.send("<message><body>" + body + std::string(extra, 'x') + "</body></message>");
    // The session earns its budget in game time, and the bytes reach the server in real time, which a busy machine
    // may stretch: each step of the clock leaves the server's thread a moment of its own.
    for (int step = 0; step < 600 && !late.isClosed() && messageBytes == 0; ++step) {
      support::passTime(100ms);
      std::this_thread::sleep_for(5ms);
    }
    if (extra == 0) {
      EXPECT_EQ(messageBytes, Session::kMaxStanzaBytes);
      EXPECT_FALSE(late.isClosed());
    } else {
      EXPECT_EQ(messageBytes, 0u);
      EXPECT_THAT(heard + late.read(), HasSubstr("not-well-formed"));
    }
    messageBytes = 0;
  }
}

TEST_F(HeldMemory, AnAllocationThatFailsFailsThatRequestOrThatSessionAndTheServerGoesOn) {
  loop.send([&] {
    onLogin = [](Account& account) {
      if (account.jid.starts_with("unlucky")) throw std::bad_alloc();
    };
    onRequest = [](const Request& request) {
      if (request.xmlns() == "greedy") throw std::bad_alloc();
      request.reply();
    };
  });
  RawClient unlucky(gateway->port(), "127.0.0.2");
  unlucky.sendLogin("unlucky", "secret");
  std::string heard;
  EXPECT_THAT(awaitText(unlucky, heard, "</stream:stream>"), HasSubstr("resource-constraint"));
  EXPECT_TRUE(support::eventually([&] { return unlucky.isClosed(); }));

  RawClient player(gateway->port(), "127.0.0.3");
  player.sendLogin("player", "secret");
  heard.clear();
  awaitText(player, heard, "<success");
  player.send("<iq type='get' id='a'><query xmlns='greedy'/></iq><iq type='get' id='b'><query xmlns='modest'/></iq>");
  EXPECT_THAT(awaitText(player, heard, "id=\"b\""), HasSubstr(R"(code="500")"));
  EXPECT_THAT(heard, HasSubstr(R"(<iq type="result" id="b")"));
  EXPECT_FALSE(player.isClosed());
}

}  // namespace
}  // namespace server
