#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "base/base64.h"
#include "base/text.h"
#include "server/accounts.h"
#include "server/gateway.h"
#include "server/login_throttle.h"
#include "server/session.h"
#include "server/web/timed_server.h"
#include "tests/server/raw_client.h"
#include "tests/server/server_fixture.h"
#include "xmpp/connection.h"
#include "xmpp/namespaces.h"

// Clients that a server open to a network has to expect: slow, silent, greedy, many, or guessing.
namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// What the process's descriptors lead to, such as "socket:[4711]": a socket's number is its own as long as it is open,
// while its descriptor's number may be another's again once it is closed.
std::set<std::string> openDescriptors() {
  std::set<std::string> open;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;
    open.insert(std::filesystem::read_symlink(entry.path(), gone).string());
  }
  return open;
}

bool closes(const RawClient& client) {
  return support::eventually([&] { return client.isClosed(); });
}

using OpenNetwork = ServerTest;

TEST_F(OpenNetwork, ASlowLoginAndASilentSessionAreLetGoButAPingingPlayerStays) {
  RawClient halfway(server->port(), "127.0.0.2");
  halfway.send("<stream:stream to='guest.lorba.test' xmlns='jabber:client'");
  RawClient quiet(server->port(), "127.0.0.3");
  quiet.sendLogin("quiet", "secret");
  TestClient asha = logIn("asha");

  // The game's client pings about every 30 seconds, 35 at the most.
  const auto passPinging = [&](base::Duration time) {
    for (const auto end = base::Clock::now() + time; base::Clock::now() < end;) {
      support::passTime(std::min<base::Duration>(35s, end - base::Clock::now()));
      asha.ask("google:relay", "", "", "get");
    }
  };
  passPinging(Session::kLoginTime - 1s);
  EXPECT_FALSE(halfway.isClosed());
  passPinging(2s);
  EXPECT_TRUE(closes(halfway));
  EXPECT_THAT(halfway.read(), HasSubstr("connection-timeout"));

  passPinging(Session::kIdleTime - Session::kLoginTime - 2s);
  EXPECT_FALSE(quiet.isClosed());
  passPinging(2s);
  EXPECT_TRUE(closes(quiet));
  EXPECT_THAT(quiet.read(), HasSubstr("connection-timeout"));

  passPinging(10min);
  EXPECT_TRUE(asha.isConnected());
  EXPECT_EQ(coinsOf(asha), Accounts::kStartingCoins);
}

TEST_F(OpenNetwork, ConnectionsAreCappedFromOneAddressAndInAll) {
  const std::set<std::string> descriptorsAtFirst = openDescriptors();
  std::list<RawClient> crowd;
  for (std::size_t i = 0; i < Gateway::kMaxConnectionsFromOneAddress; ++i)
    crowd.emplace_back(server->port(), "127.0.0.2");
  const RawClient oneTooMany(server->port(), "127.0.0.2");
  EXPECT_TRUE(closes(oneTooMany));
  support::settle();
  EXPECT_TRUE(std::ranges::none_of(crowd, &RawClient::isClosed));
  EXPECT_TRUE(logIn("asha").isLoggedIn());

  // Machines enough to fill the server, each up to its own cap.
  for (int machine = 0; crowd.size() < Gateway::kMaxConnections; ++machine) {
    const std::string address = "127.0.1." + std::to_string(machine);
    for (std::size_t i = 0; i < Gateway::kMaxConnectionsFromOneAddress && crowd.size() < Gateway::kMaxConnections;
         ++i) {
      crowd.emplace_back(server->port(), address);
    }
  }
  support::settle();
  crowd.clear();
  support::settle();
  EXPECT_TRUE(logIn("ravi").isLoggedIn());
  support::settle();
  // Only the descriptors that this test has opened count: others of the process, or of libraries, may come and go.
  std::vector<std::string> opened;
  std::ranges::set_difference(openDescriptors(), descriptorsAtFirst, std::back_inserter(opened));
  EXPECT_THAT(opened, testing::SizeIs(1));  // The refused client above is still in scope.
}

// A full server lets a newcomer in at the cost of a connection from the address that has most: the oldest that has not
// logged in, and once all have logged in, the one whose last whole stanza is oldest.
TEST_F(OpenNetwork, ANewcomerToAFullServerTakesThePlaceOfTheSessionThatHasDoneLeast) {
  const auto machine = [](std::size_t index) {
    return "127.0.1." + std::to_string(index / Gateway::kMaxConnectionsFromOneAddress);
  };
  std::vector<RawClient> crowd;
  crowd.reserve(Gateway::kMaxConnections);
  for (std::size_t i = 0; i < Gateway::kMaxConnections; ++i) {
    crowd.emplace_back(server->port(), machine(i));
    if (i % 100 == 0) support::passTime(1s);
  }
  support::settle();
  {
    const TestClient asha = logIn("asha");
    EXPECT_TRUE(asha.isLoggedIn());
    EXPECT_TRUE(closes(crowd[0]));
    EXPECT_FALSE(crowd[1].isClosed());
    // The first machine has one less now than the others.
    EXPECT_TRUE(logIn("ravi").isLoggedIn());
    EXPECT_TRUE(closes(crowd[Gateway::kMaxConnectionsFromOneAddress]));
    EXPECT_EQ(std::ranges::count_if(crowd, &RawClient::isClosed), 2);
  }

  // Logged in all, and all but a few of them speak now and then, or trickle spaces.
  crowd.clear();
  support::settle();
  for (std::size_t i = 0; i < Gateway::kMaxConnections; ++i) {
    crowd.emplace_back(server->port(), machine(i)).sendLogin("crowd" + std::to_string(i), "secret");
  }
  EXPECT_TRUE(support::eventually([&] {
    return std::ranges::all_of(crowd, [](RawClient& client) { return base::contains(client.read(), "<success"); });
  }));
  support::passTime(10s);
  const std::set<std::size_t> quiet = {3, 300, 500};
  std::vector<std::string> heard(crowd.size());
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    crowd[i].send(quiet.contains(i) ? " " : "<iq type='get' id='p'><query xmlns='google:relay'/></iq>");
  }
  EXPECT_TRUE(support::eventually([&] {
    bool answered = true;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
      answered &= quiet.contains(i) || base::contains(heard[i] += crowd[i].read(), "id=\"p\"");
    }
    return answered;
  }));
  std::list<TestClient> late;
  for (const std::size_t index : quiet) {
    EXPECT_TRUE(late.emplace_back(server->port(), "late" + std::to_string(index)).isLoggedIn());
    EXPECT_TRUE(closes(crowd[index])) << index;
  }
  EXPECT_EQ(std::ranges::count_if(crowd, &RawClient::isClosed), quiet.size());
}

// Of the connections from the address that has most, one that has not logged in goes before any player, even one who
// has been quiet for longer than it has been open.
TEST_F(OpenNetwork, AtAFullServerAConnectionThatHasNotLoggedInGoesBeforeAPlayerFromItsAddress) {
  constexpr std::size_t kPerMachine = Gateway::kMaxConnectionsFromOneAddress;
  std::vector<RawClient> crowd;
  crowd.reserve(Gateway::kMaxConnections);
  for (std::size_t i = 0; i + 1 < kPerMachine; ++i) {
    crowd.emplace_back(server->port(), "127.0.1.0").sendLogin("player" + std::to_string(i), "secret");
  }
  std::vector<std::string> heard(crowd.size());
  EXPECT_TRUE(support::eventually([&] {
    bool all = true;
    for (std::size_t i = 0; i < crowd.size(); ++i) all &= base::contains(heard[i] += crowd[i].read(), "<success");
    return all;
  }));
  support::passTime(20s);
  const std::size_t stranger = crowd.size();
  crowd.emplace_back(server->port(), "127.0.1.0");
  // The others have one less each, however many they are.
  for (std::size_t i = 0; crowd.size() < Gateway::kMaxConnections; ++i) {
    crowd.emplace_back(server->port(), "127.0.2." + std::to_string(i / (kPerMachine - 1)));
  }
  support::settle();
  EXPECT_TRUE(logIn("asha").isLoggedIn());
  EXPECT_TRUE(closes(crowd[stranger]));
  EXPECT_EQ(std::ranges::count_if(crowd, &RawClient::isClosed), 1);
}

// Bytes that never make a stanza do not keep a session; a whole stanza does.
TEST_F(OpenNetwork, ASessionThatTricklesBytesButNoWholeStanzaIsIdle) {
  RawClient spaces(server->port(), "127.0.0.2");
  spaces.sendLogin("spaces", "secret");
  RawClient drip(server->port(), "127.0.0.3");
  drip.sendLogin("drip", "secret");
  RawClient pinger(server->port(), "127.0.0.4");
  pinger.sendLogin("pinger", "secret");
  const std::string ping = "<iq type='get' id='p'><query xmlns='google:relay'/></iq>";
  std::size_t dripped = 0;
  std::string answers;
  for (auto elapsed = 0s; elapsed < Session::kIdleTime + 30s; elapsed += 10s) {
    support::passTime(10s);
    spaces.send(" ");
    drip.send(ping.substr(dripped++ % ping.size(), 1));
    // Its answer shows that the server has read what came before it.
    pinger.send(ping);
    ASSERT_TRUE(support::eventually([&] { return base::contains(answers += pinger.read(), "id=\"p\""); }));
    answers.clear();
  }
  EXPECT_TRUE(closes(spaces));
  EXPECT_TRUE(closes(drip));
  EXPECT_THAT(spaces.read(), HasSubstr("connection-timeout"));
  EXPECT_FALSE(pinger.isClosed()) << pinger.read();
}

// Held back by its budget, a session is not heard; the time that it waits moves its deadline on, but does not make it
// new. One that sends spaces faster than its budget allows is let go all the same, once it has sent more than the
// largest stanza and an idle time's worth of its budget.
TEST_F(OpenNetwork, ASessionHeldBackForSendingSpacesFasterThanItsBudgetIsStillIdle) {
  RawClient spaces(server->port(), "127.0.0.2");
  spaces.sendLogin("spaces", "secret");
  std::string text;
  ASSERT_TRUE(support::eventually([&] { return base::contains(text += spaces.read(), "<success"); }));
  // Twice the budget's rate, in small sends.
  const std::string spacesAtATime(2 * Session::kBudgetBytesPerSecond / 10, ' ');
  base::Duration elapsed{};
  for (; elapsed < 3 * Session::kIdleTime && !spaces.isClosed(); elapsed += 100ms) {
    if (spaces.hasRoom()) spaces.send(spacesAtATime);
    support::passTime(100ms);
  }
  EXPECT_TRUE(spaces.isClosed()) << "still there after " << std::chrono::duration<double>(elapsed).count() << " s";
  EXPECT_THAT(text + spaces.read(), HasSubstr("connection-timeout"));
}

// A session that sends requests faster than its budget allows is answered at the pace of its budget, and while it waits
// others are served at once. Nothing that it asked is lost.
TEST_F(OpenNetwork, ASessionThatFloodsRequestsIsHeldToItsBudget) {
  RawClient flood(server->port(), "127.0.0.2");
  flood.sendLogin("flood", "secret");
  std::string text;
  ASSERT_TRUE(support::eventually([&] { return base::contains(text += flood.read(), "<success"); }));
  support::passTime(Session::kBudgetReserveBytes / Session::kBudgetBytesPerSecond * 1s);
  flood.read();  // The pushes that follow a login.
  const std::string request = "<iq type='get' id='r' to='game.lorba.test'><query xmlns='vyn:iq:playerinfo'/></iq>";
  std::size_t answered = 0;
  std::size_t answeredBytes = 0;
  const auto readAnswers = [&] {
    const std::string answers = flood.read();
    answeredBytes += answers.size();
    for (std::size_t at = answers.find("id=\"r\""); at != std::string::npos; at = answers.find("id=\"r\"", at + 1)) {
      ++answered;
    }
    return answered;
  };
  // What a request and its answer cost. Each is charged as it is served, however many one read brings: the one that
  // overspends the budget, and one that was under way, come on top.
  flood.send(request);
  ASSERT_TRUE(support::eventually([&] { return readAnswers() == 1; }));
  const std::size_t cost = answeredBytes + request.size() + Session::kStanzaCostBytes;
  const std::size_t slack = 2;
  const std::size_t affordable = (Session::kBudgetReserveBytes - cost) / cost;

  constexpr std::size_t kRequests = 1000;
  std::string requests;
  for (std::size_t i = 0; i < kRequests; ++i) requests += request;
  flood.send(requests);
  EXPECT_TRUE(support::eventually([&] { return readAnswers() > affordable; }));
  TestClient asha = logIn("asha");
  EXPECT_EQ(coinsOf(asha), Accounts::kStartingCoins);
  readAnswers();
  EXPECT_LT(answered, kRequests);
  EXPECT_LE(answered, 1 + affordable + slack);

  const std::size_t before = answered;
  support::passTime(10s);
  readAnswers();
  EXPECT_LE(answered - before, 10 * Session::kBudgetBytesPerSecond / cost + slack);
  for (int i = 0; i < 300 && answered <= kRequests; ++i) {
    support::passTime(1s, 1s);
    readAnswers();
  }
  EXPECT_EQ(answered, kRequests + 1);
  EXPECT_FALSE(flood.isClosed());
}

// A machine's sessions share one budget, which logins are charged to, so that logging in over and over costs the
// machine, however many connections it spreads that over; others log in as before.
TEST_F(OpenNetwork, LoginsAndReconnectsFromOneMachineShareItsBudget) {
  constexpr int kPlayers = static_cast<int>(Gateway::kMaxConnectionsFromOneAddress);
  const auto user = [](int number) { return "again" + std::to_string(number); };
  for (int i = 0; i < kPlayers; ++i) ASSERT_TRUE(logIn(user(i)).isLoggedIn());
  ASSERT_TRUE(logIn("honest").isLoggedIn());
  support::passTime(1min);

  constexpr int kRounds = 20;
  int logins = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<RawClient> crowd;
    crowd.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) crowd.emplace_back(server->port(), "127.0.0.5").sendLogin(user(i), "secret");
    std::vector<std::string> heard(kPlayers);
    support::passTime(1s);
    // The loops have settled, so what was let in by now has been written.
    for (int i = 0; i < kPlayers; ++i) heard[i] = crowd[i].read();
    logins += static_cast<int>(
        std::ranges::count_if(heard, [](const std::string& text) { return base::contains(text, "<success"); }));
    EXPECT_TRUE(logIn("honest").isLoggedIn()) << round;
  }
  std::cout << logins << " logins from one machine in " << kRounds << " s\n";
  const auto affordable = static_cast<int>((Gateway::kAddressReserveBytes + kRounds * Gateway::kAddressBytesPerSecond) /
                                           Gateway::kLoginCostBytes);
  EXPECT_LE(logins, affordable);
  EXPECT_GE(logins, kPlayers);
}

// A save costs what it writes: a purchase by a player with a long history of receipts writes all of them, and its
// machine pays for that before it logs in again.
TEST_F(OpenNetwork, ASaveThatWritesMuchCostsItsMachineWhatItWrites) {
  server.reset();
  {
    Accounts accounts(folder.path() / "data");
    Account& rich = accounts.add("rich@guest.lorba.test", "Rich");
    rich.setPassword("secret");
    for (std::size_t i = 0; rich.receipts.size() * 64 < 2 * Gateway::kAddressReserveBytes; ++i) {
      std::string digest = std::to_string(i);
      digest.resize(64, '0');
      rich.receipts.insert(digest);
    }
    accounts.saveAll();
  }
  restart();
  TestClient rich = logIn("rich");
  ASSERT_TRUE(rich.isLoggedIn());
  EXPECT_THAT(rich.ask("zelvo:iq:payment",
                       "<token>" + base::encodeBase64(R"({"orderId":"new","productId":"coins_10000"})") + "</token>"),
              IsResult());

  // In debt by about a reserve, which the address's rate pays back in 24 seconds: until then nothing more of the
  // machine's is read.
  rich.takeAll();
  rich.write("<iq type='get' id='after'><query xmlns='google:relay'/></iq>");
  auto waited = 0s;
  const auto answered = [&] {
    return std::ranges::any_of(rich.takeAll(),
                               [](const xmpp::Element& stanza) { return stanza.attr("id") == "after"; });
  };
  for (; waited < 60s && !answered(); waited += 1s) support::passTime(1s);
  EXPECT_GE(waited, 15s);
  EXPECT_LT(waited, 60s);
}

// A crowd of machines with a full share of connections each, from 127.0.SUBNET.0 on.
std::vector<RawClient> connectCrowd(std::uint16_t port, std::size_t machines, int subnet) {
  std::vector<RawClient> crowd;
  crowd.reserve(machines * Gateway::kMaxConnectionsFromOneAddress);
  for (std::size_t i = 0; i < crowd.capacity(); ++i) {
    const std::size_t machine = i / Gateway::kMaxConnectionsFromOneAddress;
    crowd.emplace_back(port, "127.0." + std::to_string(subnet + machine / 200) + "." + std::to_string(machine % 200));
  }
  return crowd;
}

// Not settled: the crowd's logins go on being looked at meanwhile. The player's login is let in while fewer than a
// quarter of the crowd's are, and the crowd's all come in after it.
void expectInBeforeTheCrowd(RawClient& player, std::vector<RawClient>& crowd, std::vector<std::string> crowdHeard) {
  std::string heard;
  for (const auto end = std::chrono::steady_clock::now() + support::kRealPatience;
       !base::contains(heard, "<success") && std::chrono::steady_clock::now() < end;) {
    heard += player.read();
  }
  ASSERT_THAT(heard, HasSubstr("<success"));
  crowdHeard.resize(crowd.size());
  const auto crowdIn = [&] {
    for (std::size_t i = 0; i < crowd.size(); ++i) crowdHeard[i] += crowd[i].read();
    return std::ranges::count_if(crowdHeard, [](const std::string& text) { return base::contains(text, "<success"); });
  };
  EXPECT_LT(crowdIn(), std::ssize(crowd) / 4);
  EXPECT_TRUE(support::eventually([&] { return crowdIn() == std::ssize(crowd); }));
}

// Logins are looked at by what their machines have spent of late, not in the order in which they came, and
// connections are taken in by the many: a player whose machine has done nothing goes before a crowd whose logins and
// connections all came first.
TEST_F(OpenNetwork, ALoginFromAMachineThatHasDoneLittleGoesBeforeTheCrowdsThatCameFirst) {
  constexpr std::size_t kMachines = 19;
  std::vector<RawClient> crowd = connectCrowd(server->port(), kMachines, 2);
  support::settle();
  for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i].sendLogin("crowd" + std::to_string(i), "secret");
  const std::vector<RawClient> newcomers = connectCrowd(server->port(), kMachines, 3);
  RawClient honest(server->port(), "127.0.0.1");
  honest.sendLogin("asha", "secret");
  expectInBeforeTheCrowd(honest, crowd, {});
}

// A crowd that asks no faster than its budgets fill keeps them whole while it waits, as a player's machine does; what
// tells them apart is how much each has asked for of late.
TEST_F(OpenNetwork, ALoginGoesBeforeACrowdWhoseBudgetsHaveFilledAgainWhileItWaits) {
  constexpr std::size_t kMachines = 38;
  std::vector<RawClient> crowd = connectCrowd(server->port(), kMachines, 2);
  support::settle();
  for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i].sendLogin("crowd" + std::to_string(i), "secret");
  // The stream's header comes back once the credentials are read, and so charged to their machine.
  std::vector<std::string> crowdHeard(crowd.size());
  for (const auto end = std::chrono::steady_clock::now() + support::kRealPatience;
       std::chrono::steady_clock::now() < end;) {
    for (std::size_t i = 0; i < crowd.size(); ++i) crowdHeard[i] += crowd[i].read();
    if (std::ranges::all_of(crowdHeard,
                            [](const std::string& text) { return base::contains(text, "<stream:stream"); })) {
      break;
    }
  }
  // Long enough for every machine's budget to be whole again, without letting the server's loop finish its logins.
  base::Clock::advance(Gateway::kAddressReserveBytes / Gateway::kAddressBytesPerSecond * 1s);
  RawClient honest(server->port(), "127.0.0.1");
  honest.sendLogin("asha", "secret");
  expectInBeforeTheCrowd(honest, crowd, std::move(crowdHeard));
}

// Each try is sent as soon as the one before has had its answer.
TEST_F(OpenNetwork, AfterAFewWrongPasswordsForOneAccountOrFromOneAddressEachTryFromThereWaitsLonger) {
  const auto verdictAfter = [&](const std::string& from, const std::string& user, const std::string& password,
                                base::Duration wait) {
    RawClient guess(server->port(), from);
    guess.sendLogin(user, password);
    // The header comes back with the credentials read.
    std::string text;
    EXPECT_TRUE(support::eventually([&] { return base::contains(text += guess.read(), "<stream:stream"); }));
    if (wait > 0s) {
      support::passTime(wait - 100ms);
      text += guess.read();
      EXPECT_FALSE(base::contains(text, "<success") || base::contains(text, "failure")) << "too early";
      support::passTime(100ms);
    }
    EXPECT_TRUE(support::eventually([&] {
      text += guess.read();
      return base::contains(text, "<success") || base::contains(text, "failure");
    }));
    return text;
  };
  const std::vector<base::Duration> waits = {0s, 0s, 0s, 1s, 2s, 4s, 8s, 16s, 16s};
  const auto user = [](std::size_t number) { return "player" + std::to_string(number); };
  ASSERT_TRUE(logIn("asha", "right").isLoggedIn());
  for (std::size_t i = 0; i < waits.size(); ++i) ASSERT_TRUE(logIn(user(i), "right").isLoggedIn());

  // One account, from one machine.
  for (std::size_t i = 0; i < waits.size(); ++i) {
    EXPECT_THAT(verdictAfter("127.0.3.1", "asha", "guess", waits[i]), HasSubstr("not-authorized")) << i;
  }
  // The account's owner, elsewhere, is not held up; a guess from another machine has its own few free tries.
  EXPECT_THAT(verdictAfter("127.0.0.2", "asha", "right", 0s), HasSubstr("<success"));
  EXPECT_THAT(verdictAfter("127.0.3.2", "asha", "guess", 0s), HasSubstr("not-authorized"));
  EXPECT_THAT(verdictAfter("127.0.3.1", "asha", "right", waits.back()), HasSubstr("<success"));

  // One machine, a different account every time.
  for (std::size_t i = 0; i < waits.size(); ++i) {
    EXPECT_THAT(verdictAfter("127.0.0.3", user(i), "guess", waits[i]), HasSubstr("not-authorized")) << i;
  }
  EXPECT_THAT(verdictAfter("127.0.0.3", "ravi", "secret", waits.back()), HasSubstr("<success"));
  support::passTime(LoginThrottle::kMemory);
  EXPECT_THAT(verdictAfter("127.0.0.3", user(0), "right", 0s), HasSubstr("<success"));

  // The right password forgives the owner's slips before it, for the account and the address: the next few are free.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < LoginThrottle::kFreeTries; ++i) {
      EXPECT_THAT(verdictAfter("127.0.3.5", "ravi", "slip", 0s), HasSubstr("not-authorized")) << round << i;
    }
    EXPECT_THAT(verdictAfter("127.0.3.5", "ravi", "secret", waits[LoginThrottle::kFreeTries]), HasSubstr("<success"));
  }
}

// Each machine may make a few accounts at once, and then one for every while that it waits; logins to the accounts that
// it has are not held up.
TEST_F(OpenNetwork, AMachineMakesFewAccountsAtATime) {
  const auto newcomer = [](int number) { return "newcomer" + std::to_string(number); };
  for (int i = 0; i < RegistrationLimit::kAtOnce; ++i) ASSERT_TRUE(logIn(newcomer(i)).isLoggedIn()) << i;
  EXPECT_FALSE(logIn("onetoomany").isLoggedIn());
  EXPECT_TRUE(logIn(newcomer(0)).isLoggedIn());
  RawClient elsewhere(server->port(), "127.0.0.2");
  elsewhere.sendLogin("fromelsewhere", "secret");
  std::string text;
  EXPECT_TRUE(support::eventually([&] { return base::contains(text += elsewhere.read(), "<success"); }));

  support::passTime(RegistrationLimit::kBetween);
  EXPECT_TRUE(logIn("onetoomany").isLoggedIn());
  EXPECT_FALSE(logIn("andanother").isLoggedIn());
  support::passTime(RegistrationLimit::kBetween * RegistrationLimit::kAtOnce);
  for (int i = 0; i < RegistrationLimit::kAtOnce; ++i) EXPECT_TRUE(logIn(newcomer(100 + i)).isLoggedIn()) << i;
  EXPECT_FALSE(logIn("andanother").isLoggedIn());
}

std::uint16_t webPortOf(const PracticeServer& server) {
  const std::string address = server.webAddress();
  return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

// Whether the answer that comes starts with this status line; what has come so far is left in `answer`. No more than
// the status is taken, so that a client that reads slowly keeps the rest waiting on the server: one that took all that
// came while it came could take a whole large answer, on a busy machine, and free the worker that a test keeps busy.
bool answers(RawClient& client, std::string_view status, std::string& answer) {
  return support::eventually([&] {
           answer += client.read(status.size() - std::min(answer.size(), status.size()));
           return answer.size() >= status.size();
         }) &&
         answer.starts_with(status);
}
bool answers(RawClient& client, std::string_view status) {
  std::string answer;
  return answers(client, status, answer);
}

// All that comes until the server closes the connection, after what has come already.
std::string readToTheEnd(RawClient& client, std::string answer) {
  EXPECT_TRUE(support::eventually([&] {
    const bool closed = client.isClosed();
    const std::string more = client.read();
    answer += more;
    return closed && more.empty();
  }));
  return answer;
}

// The web service's time-outs are of real time, so this takes a few seconds.
TEST_F(OpenNetwork, SlowRequestsDoNotHoldUpTheWebService) {
  // Each download must come whole; how long it takes depends on how busy the machine is, so only a download that
  // never comes fails.
  const auto download = [&] {
    RawClient reader(webPortOf(*server), "127.0.0.1");
    reader.send("GET /tips.txt HTTP/1.1\r\nHost: x\r\n\r\n");
    std::string answer;
    EXPECT_TRUE(support::eventually([&] { return base::contains(answer += reader.read(), "daily bonus"); }));
  };
  const auto startRequests = [&](std::list<RawClient>& clients, int machines) {
    for (int machine = 0; machine < machines; ++machine) {
      for (int i = 0; i < 8; ++i) {
        clients.emplace_back(webPortOf(*server), "127.0.4." + std::to_string(machine))
            .send("GET /tips.txt HTTP/1.1\r\n");
      }
    }
  };

  // Alone first: the web library sets something up at its first request in a way that the thread sanitizer cannot
  // follow, and would report as a race between the first requests on two workers.
  download();

  // One machine's stalled requests hold no worker that another machine needs.
  std::list<RawClient> stalled;
  startRequests(stalled, 1);
  for (int i = 0; i < 16; ++i) stalled.emplace_back(webPortOf(*server), "127.0.4.0").send("GET / HTTP/1.1\r\n");
  download();
  stalled.clear();

  // Many machines drip their requests a byte at a time. Each request has 3 seconds from its connection to come whole,
  // however often its bytes come, so every one of them is let go while it still drips, and a download goes on beside.
  std::list<RawClient> drips;
  startRequests(drips, 6);
  const std::jthread dripping([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (RawClient& drip : drips) drip.send("X");
      std::this_thread::sleep_for(100ms);
    }
  });
  download();
  EXPECT_TRUE(support::eventually([&] { return std::ranges::all_of(drips, &RawClient::isClosed); }));
}

// The game's client downloads a few pictures at a time, so the web service holds 8 requests from one machine, while the
// server as a whole has room for many more.
TEST_F(OpenNetwork, TheWebServiceHoldsEightRequestsFromOneMachine) {
  std::list<RawClient> waiting;
  for (int i = 0; i < 8; ++i) waiting.emplace_back(webPortOf(*server), "127.0.6.1").send("GET /tips.txt HTTP/1.1\r\n");
  RawClient ninth(webPortOf(*server), "127.0.6.1");
  ninth.send("GET /tips.txt HTTP/1.1\r\n\r\n");
  EXPECT_TRUE(answers(ninth, "HTTP/1.1 200"));
  EXPECT_TRUE(closes(ninth));
  // The oldest gave way as the ninth came, well before its own time was up.
  EXPECT_TRUE(waiting.front().isClosed());
  EXPECT_EQ(std::ranges::count_if(waiting, &RawClient::isClosed), 1);
}

// A web server as small as a test needs, with the service's rules and real time-outs. Besides the 404 that it gives
// for anything else, it answers /large with more than the sockets between it and a client that does not read can hold:
// its connections have small send buffers, which they take from the listening socket.
class SmallWeb {
 public:
  static constexpr std::size_t kLargeAnswer = std::size_t{4} << 20;

  explicit SmallWeb(const TimedServer::Limits& limits) : m_web(limits) {
    m_web.Get("/large", [](const httplib::Request&, httplib::Response& out) {
      out.set_content(std::string(kLargeAnswer, 'a'), "text/plain");
    });
    m_web.set_socket_options([](int socket) {
      constexpr int kOn = 1;
      constexpr int kSendBuffer = 64 << 10;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
      setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    });
    m_port = static_cast<std::uint16_t>(m_web.bind_to_any_port("127.0.0.1"));
    m_serving = std::jthread([this] { m_web.listen_after_bind(); });
    while (!m_web.is_running()) std::this_thread::yield();
  }
  ~SmallWeb() { m_web.stop(); }
  SmallWeb(const SmallWeb&) = delete;
  SmallWeb& operator=(const SmallWeb&) = delete;

  // A client from this address that has sent the first line of a request and waits to send the rest.
  RawClient halfSent(const std::string& from) const {
    RawClient client(m_port, from);
    client.send("GET /tips.txt HTTP/1.1\r\n");
    return client;
  }
  RawClient asking(const std::string& from, const std::string& path, int receiveBuffer = 0) const {
    RawClient client(m_port, from, receiveBuffer);
    client.send("GET " + path + " HTTP/1.1\r\n\r\n");
    return client;
  }

 private:
  TimedServer m_web;
  std::uint16_t m_port = 0;
  std::jthread m_serving;
};

constexpr auto kPatient = 60s;
// A client's receive buffer that a large answer overflows at once.
constexpr int kSmallBuffer = 4096;
constexpr std::string_view kNotFound = "HTTP/1.1 404";

// The web service holds few enough connections that the game port keeps its share of the descriptors. A newcomer beyond
// a cap takes the place of the oldest request not yet answered: at its address's cap one of its own, at the server's
// cap one from the address that holds most.
TEST(WebCap, ANewcomerBeyondACapTakesThePlaceOfTheOldestHalfSentRequest) {
  const SmallWeb web({.requestTime = kPatient, .writeTime = 3s, .perAddress = 2, .threads = 4, .connections = 4});
  // Connections are taken in in the order in which they come.
  std::vector<RawClient> held;
  for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3"}) held.push_back(web.halfSent(from));

  RawClient newcomer = web.asking("127.0.0.4", "/");
  EXPECT_TRUE(answers(newcomer, kNotFound));
  EXPECT_TRUE(closes(held[0]));
  EXPECT_FALSE(held[1].isClosed() || held[2].isClosed() || held[3].isClosed());
  // The server closes an answered connection once it has let go of its place.
  EXPECT_TRUE(closes(newcomer));

  // An address at its cap: its oldest gives way to its newest.
  held.push_back(web.halfSent("127.0.0.2"));
  held.push_back(web.halfSent("127.0.0.2"));
  EXPECT_TRUE(closes(held[1]));
  support::settle();
  EXPECT_FALSE(held[2].isClosed() || held[3].isClosed() || held[4].isClosed() || held[5].isClosed());
}

// An answer is on its way out within its own time limit, so a newcomer does not take its place, even from its address.
TEST(WebCap, AnAnswerOnItsWayOutDoesNotGiveWayToANewcomer) {
  const SmallWeb web({.requestTime = kPatient, .writeTime = kPatient, .perAddress = 1, .threads = 2, .connections = 4});
  RawClient slowReader = web.asking("127.0.0.2", "/large", kSmallBuffer);
  std::string answer;
  EXPECT_TRUE(answers(slowReader, "HTTP/1.1 200", answer));

  RawClient newcomer = web.asking("127.0.0.2", "/");
  EXPECT_TRUE(closes(newcomer));
  EXPECT_GT(readToTheEnd(slowReader, answer).size(), SmallWeb::kLargeAnswer);
}

// With every worker busy, a request that has come whole goes before older ones that are still coming: it will not keep
// its worker waiting.
TEST(WebCap, AWholeRequestIsServedBeforeOlderHalfSentOnes) {
  const SmallWeb web({.requestTime = kPatient, .writeTime = kPatient, .perAddress = 2, .threads = 1, .connections = 8});
  // The one worker is busy while a client takes its answer slowly.
  RawClient slowReader = web.asking("127.0.0.2", "/large", kSmallBuffer);
  std::string answer;
  ASSERT_TRUE(answers(slowReader, "HTTP/1.1 200", answer));
  RawClient older = web.halfSent("127.0.0.3");
  RawClient probe = web.halfSent("127.0.0.4");
  RawClient whole = web.asking("127.0.0.4", "/");
  // The server has taken in all the above once this one has made room for itself.
  RawClient last = web.halfSent("127.0.0.4");
  ASSERT_TRUE(closes(probe));

  EXPECT_GT(readToTheEnd(slowReader, answer).size(), SmallWeb::kLargeAnswer);
  EXPECT_TRUE(answers(whole, kNotFound));
  EXPECT_FALSE(older.isClosed());
}

// A request has its time from the moment it connects, waiting for a worker included: a server whose workers are all
// busy does not give those that wait longer.
TEST(WebCap, ARequestsTimeRunsFromItsConnectionNotFromItsWorker) {
  constexpr auto kRequestTime = 2s;
  const SmallWeb web({.requestTime = kRequestTime, .writeTime = 3s, .perAddress = 2, .threads = 1, .connections = 8});
  RawClient atWork = web.halfSent("127.0.0.2");
  const auto connected = std::chrono::steady_clock::now();
  RawClient waiting = web.halfSent("127.0.0.3");
  // The first is let go at its deadline, and the second, whose deadline has come meanwhile, at once after it: a worker
  // that counted anew would keep it as long again.
  EXPECT_TRUE(closes(atWork));
  EXPECT_TRUE(closes(waiting));
  EXPECT_LT(std::chrono::steady_clock::now() - connected, kRequestTime * 3 / 2);
}

// The time is for the whole request, not for each read: bytes that come now and then do not keep a worker.
TEST(WebCap, ARequestThatTricklesInIsLetGoAtItsDeadline) {
  const SmallWeb web({.requestTime = 500ms, .writeTime = 3s, .perAddress = 2, .threads = 2, .connections = 4});
  RawClient trickle = web.halfSent("127.0.0.2");
  const auto stopAt = std::chrono::steady_clock::now() + 20s;
  while (!trickle.isClosed() && std::chrono::steady_clock::now() < stopAt) {
    trickle.send("X");
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(trickle.isClosed());
}

// A session that takes what is sent to it, in another thread.
class Reader {
 public:
  explicit Reader(std::uint16_t port) : m_client(port) {
    m_client.sendLogin("reader", "secret");
    m_thread = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested() && !m_client.isClosed()) m_client.read();
    });
  }
  bool isClosed() const { return m_client.isClosed(); }

 private:
  RawClient m_client;
  std::jthread m_thread;
};

// The game port alone, so that the test can see how much waits unsent.
TEST(UnsentBudget, TheSessionsThatReadLeastAreDroppedFirst) {
  base::MessageLoop loop({.name = "gateway"});
  Accounts accounts;
  std::optional<Gateway> gateway;
  loop.send([&] {
    gateway.emplace(loop, accounts, "127.0.0.1", 0,
                    Gateway::Handlers{.onLogin = [](Account&) {},
                                      .onLogout = [](Account&) {},
                                      .onRequest = [](const Request&) {},
                                      .onMessage = [](Account&, const xmpp::Element&) {}});
  });
  std::list<RawClient> greedy;
  for (int i = 0; i < 4; ++i) {
    greedy.emplace_back(gateway->port(), "127.0.0." + std::to_string(2 + i), 4096)
        .sendLogin("greedy" + std::to_string(i), "secret");
  }
  const Reader reader(gateway->port());
  support::settle();

  const auto message = [](std::size_t bytes) {
    return xmpp::Element(xmpp::kClientNs, "message").addTextChild("body", std::string(bytes, 'x'));
  };
  const xmpp::Element big = message(std::size_t{1} << 20);
  // The reader gets a share of the traffic small enough that, should its thread not be run for a while, it still has
  // less waiting than any of the others.
  const xmpp::Element small = message(std::size_t{1} << 16);
  std::size_t mostUnsent = 0;
  const auto unsent = [&](const std::string& user) {
    std::size_t bytes = 0;
    for (const Session* session : gateway->sessionsOf(user)) bytes += session->hasEnded() ? 0 : session->unsentBytes();
    return bytes;
  };
  // Sends to the user, and some to the reader, until the user has that much waiting.
  const auto fill = [&](int greedyOne, std::size_t bytes) {
    const std::string user = "greedy" + std::to_string(greedyOne);
    for (int i = 0; i < 64 && unsent(user) < bytes; ++i) {
      gateway->send(user + "@guest.lorba.test", big);
      gateway->send("reader@guest.lorba.test", small);
      mostUnsent = std::max(mostUnsent, unsent({}));
    }
  };
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  loop.send([&] {
    fill(0, 12 * kMegabyte);
    fill(1, 8 * kMegabyte);
    fill(2, 4 * kMegabyte);
    fill(3, 10 * kMegabyte);
  });
  EXPECT_LE(mostUnsent, Gateway::kUnsentBudget);
  EXPECT_GT(mostUnsent, Gateway::kUnsentBudget - 2 * kMegabyte);
  // A dropped client that does not read never gets to see the end, so the server is asked.
  std::vector<std::size_t> left;
  loop.send([&] {
    for (int i = 0; i < 4; ++i) left.push_back(gateway->sessionsOf("greedy" + std::to_string(i)).size());
  });
  EXPECT_EQ(left, std::vector<std::size_t>({0, 1, 1, 1}));
  EXPECT_FALSE(reader.isClosed());
  loop.send([&] { gateway.reset(); });
}

// What a request makes the server push to others costs the machine that asks, as its own answers do: else a player
// could make the server work for others without end.
TEST(PushCharge, WhatARequestPushesToOthersIsChargedToTheAskersMachine) {
  base::MessageLoop loop({.name = "gateway"});
  Accounts accounts;
  std::optional<Gateway> gateway;
  constexpr std::size_t kPushed = std::size_t{64} << 10;
  const xmpp::Element big = makeQuery("test:iq:big", {{"body", std::string(kPushed, 'x')}});
  loop.send([&] {
    gateway.emplace(loop, accounts, "127.0.0.1", 0,
                    Gateway::Handlers{.onLogin = [](Account&) {},
                                      .onLogout = [](Account&) {},
                                      .onRequest =
                                          [&](const Request& request) {
                                            if (request.xmlns() == "test:iq:others") {
                                              gateway->push("reader@guest.lorba.test", "game.lorba.test", big);
                                            }
                                            request.reply();
                                          },
                                      .onMessage = [](Account&, const xmpp::Element&) {}});
  });
  const Reader reader(gateway->port());
  RawClient asker(gateway->port(), "127.0.0.2");
  asker.sendLogin("asker", "secret");
  std::string heard;
  ASSERT_TRUE(support::eventually([&] { return base::contains(heard += asker.read(), "<success"); }));

  // The clock stands still, so the budget does not fill meanwhile.
  const auto spentOn = [&](const std::string& xmlns) {
    std::int64_t before = 0;
    loop.send([&] { before = gateway->sessionsOf("asker").front()->addressBudget().bytesAt(base::Clock::now()); });
    heard.clear();
    asker.send("<iq type='set' id='" + xmlns + "'><query xmlns='" + xmlns + "'/></iq>");
    EXPECT_TRUE(support::eventually([&] { return base::contains(heard += asker.read(), "id=\"" + xmlns + "\""); }));
    std::int64_t after = 0;
    loop.send([&] { after = gateway->sessionsOf("asker").front()->addressBudget().bytesAt(base::Clock::now()); });
    return before - after;
  };
  const std::int64_t alone = spentOn("test:iq:alone");
  const std::int64_t withPush = spentOn("test:iq:others");
  EXPECT_LT(alone, static_cast<std::int64_t>(kPushed));
  EXPECT_GT(withPush, alone + static_cast<std::int64_t>(kPushed));
  EXPECT_FALSE(reader.isClosed());
  loop.send([&] { gateway.reset(); });
}

}  // namespace
}  // namespace server
