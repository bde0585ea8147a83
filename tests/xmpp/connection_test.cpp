#include "xmpp/connection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/message_loop.h"
#include "tests/support/caught_exceptions.h"
#include "tests/support/stepping.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;

class ConnectionTest : public testing::Test {
 protected:
  ~ConnectionTest() override { loop.stop(); }

  void run(const std::function<void()>& work) {
    loop.send(work);
    ASSERT_TRUE(base::settle());
  }

  void connect() {
    run([this] {
      client->setHandlers({.onConnected = [this] { ++connects; }, .onClosed = [this](int) { ++closes; }});
      EXPECT_TRUE(client->connect("127.0.0.1", port));
    });
  }

  // Whether the condition holds, asked on the loop's thread, within the time that support::eventually gives.
  bool soon(const std::function<bool()>& condition) {
    return support::eventually([&] {
      bool holds = false;
      loop.send([&] { holds = condition(); });
      return holds;
    });
  }

  base::MessageLoop loop{{.name = "test", .onException = [](std::string_view) {}}};
  std::unique_ptr<Connection> client = std::make_unique<Connection>(loop);
  std::unique_ptr<Connection> accepted;
  std::unique_ptr<Listener> listener =
      std::make_unique<Listener>(loop, "127.0.0.1", 0, [this](auto connection) { accepted = std::move(connection); });
  const std::uint16_t port = listener->port();
  int connects = 0;
  int closes = 0;
};

TEST_F(ConnectionTest, DeliversMoreThanTheSystemTakesAtOnceInOrderThoughTheReceiverThrows) {
  support::expectCaughtExceptions();
  std::string sent;
  for (int i = 0; sent.size() < 8'000'000; ++i) sent += std::to_string(i);
  std::string received;
  connect();
  run([&] {
    accepted->setHandlers({.onData = [&](std::string_view bytes) {
      received += bytes;
      throw std::runtime_error("bad");
    }});
    client->write(sent);
    client->write("end");
  });
  EXPECT_TRUE(received == sent + "end");
}

TEST_F(ConnectionTest, APeerThatLeavesIsReportedOnceAndWritingToItIsHarmless) {
  connect();
  run([this] {
    accepted.reset();
    for (int i = 0; i < 3; ++i) client->write("anyone there?");
  });
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(ConnectionTest, ARefusalIsReportedAsAClose) {
  run([this] { listener.reset(); });
  connect();
  EXPECT_EQ(connects, 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(ConnectionTest, AHandlerMayDestroyItsConnection) {
  int calls = 0;
  connect();
  run([&] {
    accepted->setHandlers({.onData = [&](std::string_view) {
      accepted.reset();
      ++calls;
    }});
    client->write(std::string(3 * Connection::kReadBytes, 'x'));
  });
  EXPECT_EQ(calls, 1);
}

TEST_F(ConnectionTest, WhatComesWhileNotReadingWaitsAndComesInOrderOnceReadingResumes) {
  std::string sent;
  for (int i = 0; sent.size() < 200'000; ++i) sent += std::to_string(i);
  std::string received;
  connect();
  run([&] {
    accepted->setHandlers({.onData = [&](std::string_view bytes) { received += bytes; }});
    accepted->setReading(false);
    client->write(sent.substr(0, 100'000));
  });
  // At most the read that was under way.
  EXPECT_LE(received.size(), Connection::kReadBytes);
  run([&] { client->write(sent.substr(100'000)); });
  EXPECT_LE(received.size(), Connection::kReadBytes);
  run([&] { accepted->setReading(true); });
  EXPECT_TRUE(soon([&] { return received.size() == sent.size(); }));
  EXPECT_TRUE(received == sent);
}

// Once reading has stopped, a connection watches for its peer's close; resumed, it reads what came meanwhile at once,
// though the peer sends nothing more to wake it.
TEST_F(ConnectionTest, WhatCameWhileNotReadingIsReadWhenReadingResumesWithoutMoreFromThePeer) {
  std::string received;
  connect();
  run([&] {
    accepted->setHandlers({.onData = [&](std::string_view bytes) { received += bytes; }});
    accepted->setReading(false);
    client->write("a");  // Brings the read that was under way, after which the watch stands.
  });
  ASSERT_TRUE(soon([&] { return received == "a"; }));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::string more = "more" + std::to_string(round);
    run([&] { client->write(more); });
    // Long enough for the loop to have heard of the bytes, and let them lie.
    std::this_thread::sleep_for(20ms);
    run([&] { EXPECT_EQ(received.size(), 1u + 5 * round); });
    run([&] { accepted->setReading(true); });
    EXPECT_TRUE(soon([&] { return received.ends_with(more); })) << received;
    // A read is under way again, and brings nothing until the peer sends.
    run([&] { accepted->setReading(false); });
    run([&] { client->write("b"); });
    ASSERT_TRUE(soon([&] { return received.ends_with("b"); }));
    received.pop_back();
  }
}

// The times that the thread has gone to sleep and been woken again.
long wakeupsOf(pid_t thread) {
  std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(line.find(':') + 1));
  }
  return -1;
}

// The watch for a peer's close that stands while a connection is not read ends when reading resumes: an idle
// connection that reads costs its thread no wake-ups.
TEST_F(ConnectionTest, AConnectionThatReadsAgainStopsAskingAfterItsPeer) {
  connect();
  run([&] {
    accepted->setReading(false);
    client->write("a");  // Brings the read that was under way, after which the watch stands.
  });
  pid_t thread = 0;
  run([&] { thread = gettid(); });
  // Long enough for the watch to have asked a few times.
  std::this_thread::sleep_for(600ms);
  run([&] { accepted->setReading(true); });
  const long before = wakeupsOf(thread);
  std::this_thread::sleep_for(1500ms);
  const long after = wakeupsOf(thread);
  // Nothing is due on the thread meanwhile; the watch would ask six times.
  EXPECT_LE(after - before, 2);
}

// A handler that stops reading is brought nothing more, even when the peer has sent much more.
TEST_F(ConnectionTest, AHandlerThatStopsReadingIsBroughtNothingMore) {
  std::size_t calls = 0;
  connect();
  run([&] {
    accepted->setHandlers({.onData = [&](std::string_view) {
      ++calls;
      accepted->setReading(false);
    }});
    client->write(std::string(20 * Connection::kReadBytes, 'x'));
  });
  ASSERT_TRUE(soon([&] { return calls > 0; }));
  run([] {});
  EXPECT_EQ(calls, 1u);
  run([&] { accepted->setReading(true); });
  EXPECT_TRUE(soon([&] { return calls == 2; }));
  run([] {});
  EXPECT_EQ(calls, 2u);
}

// The close of a peer that has read all it was sent follows its bytes; a peer that leaves what it was sent unread
// resets the connection.
TEST_F(ConnectionTest, APeerThatLeavesWhileItIsNotReadIsReportedAtOnce) {
  for (const bool resets : {false, true}) {
    SCOPED_TRACE(resets ? "reset" : "closed");
    int ends = 0;
    const auto notRead = [&] {
      accepted->setHandlers({.onClosed = [&](int) { ++ends; }});
      accepted->setReading(false);
    };
    if (resets) {
      const int peer = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
      inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
      ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      ASSERT_TRUE(soon([&] { return accepted != nullptr; }));
      const std::string bytes(50'000, 'x');
      run([&] {
        notRead();
        accepted->write("unread");
      });
      ASSERT_EQ(::send(peer, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
      ::close(peer);
    } else {
      connect();
      run([&] {
        notRead();
        client->write(std::string(50'000, 'x'));
      });
      run([&] { client.reset(); });
    }
    EXPECT_TRUE(soon([&] { return ends == 1; }));
    run([&] {
      EXPECT_FALSE(accepted->isOpen());
      accepted.reset();
    });
  }
}

}  // namespace
}  // namespace xmpp
