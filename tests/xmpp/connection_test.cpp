#include "xmpp/connection.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/message_loop.h"
#include "tests/support/caught_exceptions.h"

namespace xmpp {
namespace {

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

}  // namespace
}  // namespace xmpp
