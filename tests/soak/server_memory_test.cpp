#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <list>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "server/gateway.h"
#include "server/practice_server.h"
#include "tests/server/raw_client.h"
#include "tests/soak/flood.h"
#include "tests/support/heap.h"
#include "tests/support/stepping.h"
#include "tests/support/temporary_folder.h"

// What the practice server holds for connections that never finish a stanza, and what it keeps once they have gone.
// Then crowds of machines, each of the most connections that the server lets one have, in a server of its own.
namespace {

using namespace std::chrono_literals;

constexpr long kMegabyte = 1 << 20;

long residentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return 1024 * std::stol(line.substr(6));
  }
  return 0;
}

// Once it has stood still for a moment, as the server reads what it was sent or lets go of it; with the clock
// standing still unless it is to pass, so that a session held back by its budget stays so.
long settledHeapBytes(bool passingTime) {
  long last = support::heapBytes();
  for (const auto giveUp = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < giveUp;) {
    std::this_thread::sleep_for(300ms);
    if (passingTime) {
      support::passTime(200ms, 100ms);
    } else {
      support::settle();
    }
    const long now = support::heapBytes();
    if (std::abs(now - last) < kMegabyte / 4) return now;
    last = now;
  }
  return last;
}

// A stanza that is never finished.
std::string unfinishedStanza(const std::string& start, const std::string& child, int children) {
  std::string stanza = start;
  for (int each = 0; each < children; ++each) stanza += child;
  return stanza;
}

struct Attack {
  const char* what;
  std::string stream;
  long mostBytes;  // while the connections are open
};

class ServerMemory : public testing::TestWithParam<Attack> {};

TEST_P(ServerMemory, UnfinishedStanzasCostAFewTimesTheirSizeAndGoWithTheirConnections) {
  const Attack& attack = GetParam();
  support::TemporaryFolder folder;
  server::PracticeServer practice({.dataFolder = folder.path(), .assetsFolder = folder.path(), .seed = 1});
  support::settle();
  const long heapAtFirst = settledHeapBytes(true);
  const long residentAtFirst = residentBytes();

  std::list<server::RawClient> clients;
  for (std::size_t each = 0; each < server::Gateway::kMaxConnectionsFromOneAddress; ++each) {
    server::RawClient& client = clients.emplace_back(practice.port(), "127.0.30.1");
    client.sendLogin("holder" + std::to_string(each), "secret");
    client.send(attack.stream);
  }
  const long heapWhileHeld = settledHeapBytes(false);
  const long residentWhileHeld = residentBytes();
  for (const server::RawClient& client : clients) EXPECT_FALSE(client.isClosed());

  // The server hears of the closes in real time, though it reads the sessions no more, and then gives the memory back
  // to the system within a second of its clock.
  clients.clear();
  const long heapAfterwards = settledHeapBytes(false);
  support::passTime(2s, 100ms);
  const long residentAfterwards = residentBytes();

  std::cout << attack.what << ": heap " << heapAtFirst / kMegabyte << " MB at first, " << heapWhileHeld / kMegabyte
            << " MB with " << server::Gateway::kMaxConnectionsFromOneAddress << " connections, "
            << heapAfterwards / kMegabyte << " MB after they closed; resident " << residentAtFirst / kMegabyte << ", "
            << residentWhileHeld / kMegabyte << " and " << residentAfterwards / kMegabyte << " MB\n";
  EXPECT_LT(heapWhileHeld - heapAtFirst, attack.mostBytes);
  EXPECT_LT(heapAfterwards - heapAtFirst, 2 * kMegabyte);
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(residentAfterwards - residentAtFirst, 16 * kMegabyte) << "the memory stays with the server";
#endif
}

// 64 kB each, whose trees come to about 200 kB.
const Attack kInherited = {"a long namespace inherited by a thousand empty children",
                           unfinishedStanza("<iq xmlns='" + std::string(60'000, 'n') + "'>", "<b/>", 1000),
                           8 * kMegabyte};
// 250 kB each, nearly the most that a stanza may have, in the smallest elements that the reader takes. A session
// reads what its budget lets it at once and is then held back: the most that its tree may hold is 16 bytes for each
// of those, with the reader's buffers.
const Attack kSmallElements = {"many small elements", unfinishedStanza("<iq>", "<bb>x</bb>", 25'000),
                               16 * (16 * server::Session::kBudgetReserveBytes + 256'000)};
INSTANTIATE_TEST_SUITE_P(Attacks, ServerMemory, testing::Values(kInherited, kSmallElements),
                         [](const auto& attack) { return attack.index == 0 ? "Inherited" : "SmallElements"; });

#ifdef __SANITIZE_ADDRESS__
constexpr long kMostResidentBytes = 2048 * kMegabyte;
#else
constexpr long kMostResidentBytes = 1024 * kMegabyte;
#endif

// Every connection of the crowd holds an unfinished stanza of small elements, a megabyte of it sent as fast as the
// server takes it, once it has logged in or without logging in. One that the server closes stays away: a crowd that
// comes back at once, or logs in all at once, makes the server pay for its logins and its reserves, which is another
// attack.
class Crowd {
 public:
  Crowd(std::uint16_t port, std::size_t machines, bool logsIn)
      : m_clients(machines * server::Gateway::kMaxConnectionsFromOneAddress) {
    constexpr std::size_t kThreads = 8;
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
      m_threads.emplace_back([=, this](const std::stop_token& stop) {
        std::vector<Holder> mine;
        for (std::size_t i = thread; i < m_clients; i += kThreads) mine.push_back({.index = i});
        while (!stop.stop_requested()) {
          for (Holder& holder : mine) {
            if (holder.goOn(port, logsIn)) ++m_in;
          }
          std::this_thread::sleep_for(1ms);
        }
      });
    }
  }

  // Whether every connection has been let in, and how many have.
  bool isIn() const { return m_in == m_clients; }
  std::size_t in() const { return m_in; }

 private:
  struct Holder {
    static constexpr std::size_t kStanzaBytes = std::size_t{1} << 20;

    // Whether the holder has just been let in.
    bool goOn(std::uint16_t port, bool logsIn) {
      if (gone) return false;
      if (client && client->isClosed()) {
        client.reset();
        gone = true;
        return !std::exchange(in, true);
      }
      if (!client) {
        try {
          client.emplace(port, flood::machine(index));
          client->limitSendBuffer(flood::kFloodSendBuffer);
        } catch (const std::runtime_error&) {
          return false;
        }
        if (logsIn) {
          client->sendLogin("holder" + std::to_string(index), "secret");
        } else {
          client->send(R"(<stream:stream to="guest.lorba.test" version="1.0" )"
                       R"(xmlns:stream="http://etherx.jabber.org/streams" xmlns="jabber:client">)");
        }
      }
      heard += client->read();
      const bool letIn = !in && (!logsIn || base::contains(heard, "<success"));
      if (letIn) {
        in = true;
        heard.clear();
        client->send("<iq>");
      }
      static const std::string kPiece = unfinishedStanza("", "<bb>x</bb>", 400);
      for (int i = 0; in && i < 8 && sent < kStanzaBytes && client->hasRoom(); ++i) {
        client->send(kPiece);
        sent += kPiece.size();
      }
      return letIn;
    }

    std::size_t index;
    std::optional<server::RawClient> client;
    std::string heard;
    std::size_t sent = 0;
    bool in = false;
    bool gone = false;
  };

  const std::size_t m_clients;
  std::atomic<std::size_t> m_in = 0;
  std::list<std::jthread> m_threads;
};

void holdUnfinishedStanzas(std::size_t machines, bool logsIn) {
  support::TemporaryFolder folder;
  const flood::ServerProcess server(folder.path());
  const long residentAtFirst = server.residentBytes();
  long mostResident = residentAtFirst;
  const auto watch = [&] { mostResident = std::max(mostResident, server.residentBytes()); };
  const std::string attack = std::to_string(machines) + " machines holding unfinished stanzas" +
                             (logsIn ? " logged in" : " without logging in");
  {
    const Crowd crowd(server.port, machines, logsIn);
    // However long a busy machine makes it take, the crowd keeps coming in until all are: the server lets in, or lets
    // go of, a connection that has not logged in within 30 seconds, so a longer stall is the fault.
    const auto crowdStart = flood::SteadyClock::now();
    std::size_t seen = 0;
    for (auto lastIn = crowdStart; !crowd.isIn() && flood::SteadyClock::now() - lastIn < 35s;) {
      watch();
      std::this_thread::sleep_for(100ms);
      if (const std::size_t now = crowd.in(); now != seen) {
        seen = now;
        lastIn = flood::SteadyClock::now();
      }
    }
    EXPECT_TRUE(crowd.isIn()) << crowd.in() << " in";
    std::cout << attack << ": the crowd in after "
              << std::chrono::duration<double>(flood::SteadyClock::now() - crowdStart).count() << " s\n";
    // An honest login now and then while the crowd sends what the server takes and is held.
    std::vector<std::string> logins;
    const auto start = flood::SteadyClock::now();
    for (auto nextLogin = start + 2s; flood::SteadyClock::now() < start + 20s;) {
      watch();
      // Beyond it, the machine's memory is what is at stake.
      if (mostResident > kMostResidentBytes)
        return ADD_FAILURE() << attack << ": " << mostResident / kMegabyte << " MB";
      if (flood::SteadyClock::now() < nextLogin) {
        std::this_thread::sleep_for(100ms);
        continue;
      }
      const std::size_t descriptors = server.descriptors();
      const std::optional<double> seconds = flood::logIn(server.port, "honest" + std::to_string(logins.size()));
      EXPECT_TRUE(seconds) << "an honest login during the attack";
      logins.push_back((seconds ? std::to_string(*seconds) + " s" : "none") + " with " + std::to_string(descriptors) +
                       " descriptors open");
      nextLogin += 4s;
    }
    std::cout << attack << ": honest logins during it in " << base::join(logins, ", ") << "\n";
  }
  EXPECT_EQ(flood::honestLogins(server.port, attack + ", after it", 2), 2);
  std::cout << attack << ": resident " << residentAtFirst / kMegabyte << " MB at first, at most "
            << mostResident / kMegabyte << " MB\n";
  EXPECT_LT(mostResident, kMostResidentBytes);
}

// Logged-in connections that send spaces as fast as the server takes them, four from each of many machines: each is
// held back by its budget, and what it has sent waits in the system's buffers rather than in the server.
TEST(ServerHeldMemory, SpacesFromManyMachinesAsFastAsTheyGo) {
  constexpr std::size_t kMachines = 160 / flood::kSanitizerSlowdown;
  constexpr std::size_t kPerMachine = 4;
  // A read's worth for each connection is a few megabytes in all: a server that took in what they send would cross
  // this within seconds. The address sanitizer keeps what is freed for a while, a few hundred megabytes of churn.
#ifdef __SANITIZE_ADDRESS__
  constexpr long kMostResident = kMostResidentBytes;
#else
  constexpr long kMostResident = kMostResidentBytes / 4;
#endif
  support::TemporaryFolder folder;
  const flood::ServerProcess server(folder.path());
  const long residentAtFirst = server.residentBytes();
  long mostResident = residentAtFirst;
  std::vector<long> everyTenSeconds;
  {
    const std::string spaces(4096, ' ');
    const flood::Flood crowd(
        kMachines * kPerMachine,
        [&](std::size_t i) {
          return flood::loggedIn(server.port, flood::machine(i, kPerMachine), "spaces" + std::to_string(i));
        },
        [&](server::RawClient& client) { return flood::keepAsking(client, spaces); });
    const auto start = flood::SteadyClock::now();
    for (int tick = 1; flood::SteadyClock::now() < start + 60s; ++tick) {
      std::this_thread::sleep_for(500ms);
      mostResident = std::max(mostResident, server.residentBytes());
      if (tick % 20 == 0) everyTenSeconds.push_back(server.residentBytes() / kMegabyte);
      if (mostResident > kMostResident) break;
    }
    EXPECT_EQ(flood::honestLogins(server.port, "spaces from many machines", 2), 2);
  }
  std::vector<std::string> figures;
  for (const long megabytes : everyTenSeconds) figures.push_back(std::to_string(megabytes) + " MB");
  std::cout << kMachines << " machines x " << kPerMachine << " connections sending spaces: resident "
            << residentAtFirst / kMegabyte << " MB at first, every ten seconds " << base::join(figures, ", ")
            << ", at most " << mostResident / kMegabyte << " MB\n";
  EXPECT_LT(mostResident, kMostResident);
}

TEST(ServerHeldMemory, TwelveMachinesLoggedIn) { holdUnfinishedStanzas(12, true); }
TEST(ServerHeldMemory, TwelveMachinesWithoutLoggingIn) { holdUnfinishedStanzas(12, false); }
TEST(ServerHeldMemory, FortyMachinesLoggedIn) {
#ifdef __SANITIZE_ADDRESS__
  // Under the sanitizer a login of the crowd takes about a quarter of a second, so its own logins would outlast the
  // step.
  GTEST_SKIP() << "640 logins of new accounts are too slow under the address sanitizer";
#endif
  holdUnfinishedStanzas(40, true);
}
TEST(ServerHeldMemory, FortyMachinesWithoutLoggingIn) { holdUnfinishedStanzas(40, false); }

}  // namespace
