#include <gmock/gmock.h>

#include <atomic>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/message_loop.h"
#include "base/text.h"
#include "server/accounts.h"
#include "server/gateway.h"
#include "server/session.h"
#include "tests/server/raw_client.h"
#include "tests/support/caught_exceptions.h"
#include "tests/support/stepping.h"
#include "xmpp/connection.h"
#include "xmpp/namespaces.h"

// What a session may make the server hold, and what becomes of one that the server has no memory for.
namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const std::string kHeader =
    R"(<stream:stream to="guest.lorba.test" version="1.0" xmlns:stream="http://etherx.jabber.org/streams" )"
    R"(xmlns="jabber:client">)";

// The game port alone, with handlers of the test's own.
class HeldMemory : public testing::Test {
 protected:
  HeldMemory() { start(Gateway::kHeldBudget); }

  void start(std::size_t heldBudget) {
    loop.send([&] {
      gateway.reset();
      gateway.emplace(loop, accounts, "127.0.0.1", 0,
                      Gateway::Handlers{.onLogin = [this](Account& account) { onLogin(account); },
                                        .onLogout = [](Account&) {},
                                        .onRequest = [this](const Request& request) { onRequest(request); },
                                        .onMessage =
                                            [this](Account&, const xmpp::Element& message) {
                                              messageBytes = message.toString().size();
                                            }},
                      heldBudget);
    });
  }

  RawClient loggedIn(const std::string& user, const std::string& address) {
    RawClient client(gateway->port(), address);
    client.sendLogin(user, "secret");
    std::string heard;
    EXPECT_THAT(awaitText(client, heard, "<success"), HasSubstr("<success")) << user;
    return client;
  }

  // What the gateway's thread says of the user's live session.
  template <typename Measure>
  auto ofSession(const std::string& user, Measure measure) {
    decltype(measure(std::declval<const Session&>())) value{};
    loop.send([&] {
      for (const Session* session : gateway->sessionsOf(user)) {
        if (!session->hasEnded()) value = measure(*session);
      }
    });
    return value;
  }

  // What the live sessions hold in all, as the gateway's thread counts it.
  std::size_t heldInAll() {
    std::size_t total = 0;
    loop.send([&] {
      for (const Session* session : gateway->sessionsOf("")) total += session->hasEnded() ? 0 : session->heldBytes();
    });
    return total;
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
  // Requests of this namespace are answered with so many bytes of data, the others with an empty result.
  void answerLargely(const std::string& xmlns, std::size_t bytes) {
    onRequest = [xmlns, bytes](const Request& request) {
      if (request.xmlns() != xmlns) return request.reply();
      xmpp::Element query(request.xmlns(), "query");
      request.reply(std::move(query.addTextChild("data", std::string(bytes, 'x'))));
    };
  }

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

// The server keeps a tighter rule on a stanza's tree than the client does: a few kilobytes of empty elements, which the
// client would take, end the stream, while as many bytes of text pass.
TEST_F(HeldMemory, AStanzaOfEmptyElementsThatWouldMakeATreeManyTimesItsSizeEndsTheStream) {
  constexpr std::size_t kElements = 5'000;
  const std::string emptyElements = [&] {
    std::string elements;
    for (std::size_t i = 0; i < kElements; ++i) elements += "<a/>";
    return elements;
  }();
  for (const bool elements : {false, true}) {
    SCOPED_TRACE(elements ? "empty elements" : "text");
    RawClient client = loggedIn(elements ? "elements" : "text", elements ? "127.0.0.4" : "127.0.0.5");
    client.send("<message><body>" + (elements ? emptyElements : std::string(emptyElements.size(), 'x')) +
                "</body></message>");
    std::string heard;
    if (elements) {
      EXPECT_THAT(awaitText(client, heard, "not-well-formed"), HasSubstr("not-well-formed"));
      EXPECT_EQ(messageBytes, 0u);
    } else {
      EXPECT_TRUE(support::eventually([&] { return messageBytes > 0; }));
      EXPECT_FALSE(client.isClosed());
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

// A session that its budget holds back leaves the rest in the system's buffers, and its client waits: what it holds
// of its client's is one read at the most, and counts in what it holds.
TEST_F(HeldMemory, ASessionHeldBackHoldsOneReadOfItsClientsBytesAtTheMost) {
  RawClient spaces = loggedIn("spaces", "127.0.0.2");
  const std::string chunk(4096, ' ');
  std::size_t sent = 0;
  std::size_t mostUnread = 0;
  for (int step = 0; step < 100; ++step) {
    for (int i = 0; i < 16 && spaces.hasRoom(); ++i) {
      spaces.send(chunk);
      sent += chunk.size();
    }
    support::passTime(100ms);
    const auto [unread, held] = ofSession(
        "spaces", [](const Session& session) { return std::pair(session.unreadBytes(), session.heldBytes()); });
    mostUnread = std::max(mostUnread, unread);
    EXPECT_GE(held, unread);
  }
  // Far more was sent than the budget lets in, all of it in the first seconds.
  EXPECT_GT(sent, std::size_t{2} * Session::kBudgetReserveBytes);
  EXPECT_LE(mostUnread, xmpp::Connection::kReadBytes);
  EXPECT_FALSE(spaces.isClosed());
}

// However fast the others from its machine send, and however much their requests cost, a session held back by the
// machine's budget is served soon: the machine's bytes are shared by what each session costs, and a login's cost
// counts against its account too, so that a crowd that logs in over and over does not hold back another account's.
TEST_F(HeldMemory, APlayerBesideACrowdOnItsMachineIsServedSoonWhateverTheCrowdCosts) {
  constexpr std::size_t kPictureBytes = 28'000;
  answerLargely("picture", kPictureBytes);
  struct Crowd {
    const char* doing;
    double login;
    double relogin;
  };
  const Crowd crowds[] = {{"spaces", 3, 5}, {"pictures", 3, 5}, {"logins", 8, 10}};
  for (int machineIndex = 10; const Crowd& crowd : crowds) {
    SCOPED_TRACE(crowd.doing);
    const std::string kind = crowd.doing;
    const std::string machine = "127.0.0." + std::to_string(++machineIndex);
    std::vector<std::optional<RawClient>> members(14);
    const auto logInAgain = [&](std::size_t i) {
      members[i].emplace(gateway->port(), machine);
      members[i]->sendLogin(kind + std::to_string(i), "secret");
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
      kind == "logins" ? logInAgain(i) : void(members[i].emplace(loggedIn(kind + std::to_string(i), machine)));
    }
    const std::string spaces(4096, ' ');
    const std::string ask = "<iq type='get' id='c'><query xmlns='picture'/></iq>";
    const auto keepSending = [&] {
      for (std::size_t i = 0; i < members.size(); ++i) {
        std::optional<RawClient>& member = members[i];
        const std::string heard = member->read();
        if (kind == "logins") {
          if (base::contains(heard, "<success") || member->isClosed()) logInAgain(i);
          continue;
        }
        for (int sent = 0; sent < 4 && member->hasRoom(); ++sent) member->send(kind == "spaces" ? spaces : ask);
      }
    };
    // Until the machine's reserve is long spent, and each of the crowd has had its turns.
    for (int step = 0; step < 200; ++step) {
      keepSending();
      support::passTime(100ms);
    }
    std::optional<RawClient> player;
    std::string heard;
    const auto waitFor = [&](std::string_view wanted) {
      heard.clear();
      base::Duration waited{};
      // In small steps, as the machine's budget pays for a turn in a few milliseconds, each leaving the server's
      // thread a moment of real time for the bytes that come meanwhile.
      for (; waited < 60s && !base::contains(heard, wanted) && !player->isClosed(); waited += 10ms) {
        keepSending();
        support::passTime(10ms, 10ms);
        std::this_thread::sleep_for(1ms);
        heard += player->read();
      }
      EXPECT_THAT(heard, HasSubstr(wanted));
      return std::chrono::duration<double>(waited).count();
    };
    // Its login waits for the machine's budget, and then its requests.
    const auto logIn = [&] {
      player.emplace(gateway->port(), machine);
      player->sendLogin(kind + "player", "secret");
      return waitFor("<success");
    };
    const double login = logIn();
    EXPECT_LT(login, crowd.login);
    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
      player->send("<iq type='get' id='p'><query xmlns='ping'/></iq>");
      slowest = std::max(slowest, waitFor("id=\"p\""));
    }
    EXPECT_LT(slowest, 2.0);
    double slowestRelogin = 0;
    for (int i = 0; i < 3; ++i) slowestRelogin = std::max(slowestRelogin, logIn());
    EXPECT_LT(slowestRelogin, crowd.relogin);
    std::cout << "beside 14 of its machine sending " << kind << ": logged in after " << login << " s, answered in "
              << slowest << " s at the most, logged in again in " << slowestRelogin << " s at the most\n";
    if (kind != "logins") {
      EXPECT_TRUE(std::ranges::none_of(members, [](const auto& member) { return member->isClosed(); }));
    }
  }
}

// Held back by its machine's budget for longer than the idle time, a session is not let go; the time that it was held
// does not count as silence, but the silence before it does, and the silence after it counts from where it stood.
TEST_F(HeldMemory, TheTimeHeldBackIsNotSilenceButWhatCameBeforeItAndAfterItIs) {
  // Enough to keep the machine in debt for about a hundred seconds.
  constexpr std::size_t kAnswerBytes = std::size_t{4} << 20;
  answerLargely("big", kAnswerBytes);
  const std::string machine = "127.0.0.2";
  RawClient quiet = loggedIn("quiet", machine);
  RawClient greedy = loggedIn("greedy", machine);
  const base::TimePoint start = base::Clock::now();
  support::passTime(30s, 1s);
  greedy.send("<iq type='get' id='g'><query xmlns='big'/></iq>");
  ASSERT_TRUE(support::eventually(
      [&] { return ofSession("greedy", [](const Session& session) { return session.unsentBytes(); }) > 0; }));
  // Bytes that complete nothing, charged to the machine in debt: from now on the session is held.
  quiet.send(" ");
  support::settle();
  const base::Duration held =
      ofSession("quiet", [](const Session& session) { return session.addressBudget().debtTime(base::Clock::now()); });
  ASSERT_GT(held, Session::kIdleTime) << "the greedy answer is too small for the test";
  const base::TimePoint resumed = base::Clock::now() + held;
  const auto passTo = [](base::TimePoint when) { support::passTime(when - base::Clock::now(), 1s); };

  passTo(resumed - 5s);
  EXPECT_FALSE(quiet.isClosed()) << "let go while it was held back";
  // Thirty seconds of silence came before the hold, so sixty more end it.
  const base::TimePoint deadline = resumed + Session::kIdleTime - 30s;
  passTo(deadline - 5s);
  EXPECT_FALSE(quiet.isClosed()) << "let go early";
  passTo(deadline + 5s);
  std::string heard;
  EXPECT_THAT(awaitText(quiet, heard, "connection-timeout"), HasSubstr("connection-timeout"))
      << std::chrono::duration<double>(base::Clock::now() - start).count() << " s after the login";
}

// What a login writes, such as the contacts, is charged to its machine, whose next login waits until the debt is paid,
// even when nothing of the machine's was connected meanwhile.
TEST_F(HeldMemory, WhatALoginWritesIsChargedToItsMachineWhichKeepsTheDebtWhenItLeaves) {
  // About twenty seconds of the machine's budget beyond its reserve, which is less than the time that a login has.
  constexpr std::size_t kContactsBytes = Gateway::kAddressReserveBytes + 20 * Gateway::kAddressBytesPerSecond;
  onLogin = [this](Account& account) {
    if (account.jid.starts_with("social")) {
      gateway->send(
          account.jid,
          std::move(xmpp::Element(xmpp::kClientNs, "message").addTextChild("body", std::string(kContactsBytes, 'c'))));
    }
  };
  const std::string machine = "127.0.0.3";
  loggedIn("social", machine);
  support::settle();
  RawClient next(gateway->port(), machine);
  next.sendLogin("next", "secret");
  // Read: held back with its login unserved, or else answered with the header.
  const auto beingRead = [&] {
    bool read = false;
    loop.send([&] {
      for (const Session* session : gateway->sessionsOf("")) read |= !session->hasEnded() && session->isHeldBack();
    });
    return read;
  };
  std::string heard;
  ASSERT_TRUE(
      support::eventually([&] { return beingRead() || base::contains(heard += next.read(), "<stream:stream"); }));
  for (int second = 0; second < 10; ++second) {
    support::passTime(1s, 1s);
    heard += next.read();
  }
  EXPECT_THAT(heard, Not(HasSubstr("<success"))) << "let in before its machine paid";
  support::passTime(15s, 1s);
  EXPECT_THAT(awaitText(next, heard, "<success"), HasSubstr("<success"));
}

// All that the sessions hold together has a bound: past it, the ones that hold the most go, and the others stay.
TEST_F(HeldMemory, PastTheHeldTotalTheSessionsThatHoldTheMostGo) {
  constexpr std::size_t kHeldBudget = std::size_t{3} << 20;
  start(kHeldBudget);
  RawClient player = loggedIn("player", "127.0.0.2");
  std::vector<RawClient> holders;
  for (int i = 0; i < 6; ++i) holders.push_back(loggedIn("holder" + std::to_string(i), "127.0.1." + std::to_string(i)));
  std::string element;
  for (int i = 0; i < 100; ++i) element += "<bb>x</bb>";
  // Unfinished stanzas, each of a megabyte's worth of tree or so, the later ones larger.
  for (std::size_t i = 0; i < holders.size(); ++i) {
    holders[i].send("<iq>");
    for (std::size_t sent = 0; sent < (64 + 8 * i) * 1024 && holders[i].hasRoom(); sent += element.size()) {
      holders[i].send(element);
    }
    support::passTime(1s);
    EXPECT_LE(heldInAll(), kHeldBudget) << i;
  }
  EXPECT_TRUE(support::eventually([&] { return std::ranges::count_if(holders, &RawClient::isClosed) >= 2; }));
  EXPECT_FALSE(holders.front().isClosed());
  EXPECT_FALSE(player.isClosed());
}

// What a held-back session holds of its client's counts in what all hold: past the held total, sessions that hold a
// read each go, though none of them holds much.
TEST_F(HeldMemory, TheReadsThatHeldSessionsHoldCountInTheHeldTotal) {
  constexpr std::size_t kReaders = 32;
  // What a session holds with no read: its reader's buffers.
  const std::size_t base = [&] {
    RawClient probe = loggedIn("probe", "127.0.0.2");
    return ofSession("probe", [](const Session& session) { return session.heldBytes(); });
  }();
  // Room for the sessions and half of their reads.
  const std::size_t heldBudget = (kReaders + 1) * base + kReaders / 2 * xmpp::Connection::kReadBytes;
  start(heldBudget);
  RawClient player = loggedIn("player", "127.0.0.2");
  // Two machines' worth, each sending more than its machine's reserve pays for, so that all are held back with a read.
  std::vector<RawClient> readers;
  readers.reserve(kReaders);
  for (std::size_t i = 0; i < kReaders; ++i) {
    readers.push_back(loggedIn("reader" + std::to_string(i), "127.0.2." + std::to_string(i / 16)));
  }
  const std::string chunk(4096, ' ');
  for (RawClient& reader : readers) {
    for (int i = 0; i < 16; ++i) reader.send(chunk);
  }
  EXPECT_TRUE(support::eventually([&] { return heldInAll() > heldBudget; })) << "the reads are too small for the test";
  // The count is taken when a session holds a backlog: here an unfinished stanza of a tree larger than the total.
  RawClient tree = loggedIn("tree", "127.0.3.1");
  tree.send("<iq>");
  std::string element;
  for (int i = 0; i < 100; ++i) element += "<bb>x</bb>";
  for (std::size_t sent = 0; sent < std::size_t{64} << 10 && tree.hasRoom(); sent += element.size()) tree.send(element);
  EXPECT_TRUE(support::eventually([&] { return tree.isClosed(); }));
  EXPECT_TRUE(support::eventually([&] { return std::ranges::count_if(readers, &RawClient::isClosed) > 0; }));
  EXPECT_LE(heldInAll(), heldBudget);
  EXPECT_LT(std::ranges::count_if(readers, &RawClient::isClosed), kReaders / 2);
  EXPECT_FALSE(player.isClosed());
}

// Once the machine is out of debt, all that wait are served, one after the other, even when a turn leaves it out of
// debt: a turn of a session that had nothing left to read.
TEST_F(HeldMemory, ThoseThatWaitAreServedAsSoonAsTheMachineIsOutOfDebt) {
  // Within a session's reserve, but five of them are more than the machine's.
  constexpr std::size_t kAnswerBytes = std::size_t{160} << 10;
  answerLargely("big", kAnswerBytes);
  const std::string machine = "127.0.0.4";
  std::vector<RawClient> askers;
  askers.reserve(6);
  for (int i = 0; i < 6; ++i) askers.push_back(loggedIn("asker" + std::to_string(i), machine));
  std::vector<std::string> heard(askers.size());
  // The last of the five that ask for much puts the machine in debt, and waits with nothing left to read.
  for (std::size_t i = 0; i < 5; ++i) {
    askers[i].send("<iq type='get' id='big'><query xmlns='big'/></iq>");
    awaitText(askers[i], heard[i], R"(id="big")");
  }
  const auto debtTime = [&] {
    return ofSession("asker0",
                     [](const Session& session) { return session.addressBudget().debtTime(base::Clock::now()); });
  };
  const base::Duration debt = debtTime();
  ASSERT_GT(debt, 1s) << "the answers are too small for the test";
  // The pings come before the debt is paid, and wait for their turns.
  for (RawClient& asker : askers) asker.send("<iq type='get' id='ping'><query xmlns='ping'/></iq>");
  // Each ping's turn costs the machine's budget some tens of milliseconds: they are all answered within half a second
  // of the debt's end.
  support::passTime(debt + 500ms, 10ms);
  for (std::size_t i = 0; i < askers.size(); ++i) {
    EXPECT_THAT(awaitText(askers[i], heard[i], R"(id="ping")"), HasSubstr(R"(id="ping")")) << i;
  }
  bool anyHeldBack = false;
  loop.send([&] {
    for (const Session* session : gateway->sessionsOf("")) anyHeldBack |= session->isHeldBack();
  });
  EXPECT_FALSE(anyHeldBack);
}

}  // namespace
}  // namespace server
