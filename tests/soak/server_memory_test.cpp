#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <list>
#include <string>
#include <thread>

#include "server/gateway.h"
#include "server/practice_server.h"
#include "tests/server/raw_client.h"
#include "tests/support/stepping.h"
#include "tests/support/temporary_folder.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime has it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// What the practice server holds for connections that never finish a stanza, and what it keeps once they have gone.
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

// What the heap has given out and not had back. The address sanitizer holds freed blocks back for a while to catch
// late uses, so under it only its own count tells.
long heapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

// Once it has stood still for a moment, as the server reads what it was sent or lets go of it.
long settledHeapBytes() {
  long last = heapBytes();
  for (const auto giveUp = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < giveUp;) {
    std::this_thread::sleep_for(300ms);
    support::passTime(200ms, 100ms);
    const long now = heapBytes();
    if (std::abs(now - last) < kMegabyte / 4) return now;
    last = now;
  }
  return last;
}

// The stream header, then a stanza that is never finished.
std::string unfinishedStanza(const std::string& start, const std::string& child, int children) {
  std::string stream =
      R"(<stream:stream to="guest.lorba.test" version="1.0" xmlns:stream="http://etherx.jabber.org/streams" )"
      R"(xmlns="jabber:client">)" +
      start;
  for (int each = 0; each < children; ++each) stream += child;
  return stream;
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
  const long heapAtFirst = settledHeapBytes();
  const long residentAtFirst = residentBytes();

  std::list<server::RawClient> clients;
  for (std::size_t each = 0; each < server::Gateway::kMaxConnectionsFromOneAddress; ++each)
    clients.emplace_back(practice.port(), "127.0.30.1").send(attack.stream);
  const long heapWhileHeld = settledHeapBytes();
  const long residentWhileHeld = residentBytes();
  for (const server::RawClient& client : clients) EXPECT_FALSE(client.isClosed());

  // The server hears of the closes in real time, and then gives the memory back within a second of its clock.
  clients.clear();
  const long heapAfterwards = settledHeapBytes();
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
// A megabyte each, the most a stanza may have, in the smallest elements that the reader takes: the most that a tree
// may hold, 16 bytes for each of the stanza's.
const Attack kSmallElements = {"many small elements", unfinishedStanza("<iq>", "<bb>x</bb>", 100'000),
                               16 * 17 * kMegabyte};
INSTANTIATE_TEST_SUITE_P(Attacks, ServerMemory, testing::Values(kInherited, kSmallElements),
                         [](const auto& attack) { return attack.index == 0 ? "Inherited" : "SmallElements"; });

}  // namespace
