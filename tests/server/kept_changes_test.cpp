#include <gmock/gmock.h>

#include <stdexcept>

#include "server/accounts.h"
#include "server/login_throttle.h"
#include "server/sqlite.h"
#include "tests/server/server_fixture.h"
#include "xmpp/namespaces.h"

namespace server {
namespace {

using testing::HasSubstr;

class KeptChanges : public ServerTest {
 protected:
  std::filesystem::path data() const { return folder.path() / "data"; }
};

// While another program holds the database beyond what a save waits, a request is refused with its change undone and
// a newcomer cannot log in; once the database is free again, the same requests are taken and kept.
TEST_F(KeptChanges, ARequestThatTheDiskDoesNotTakeIsRefusedAndUndone) {
  TestClient asha = logIn("asha");
  const std::int64_t coins = coinsOf(asha);
  sqlite::Database holder(data() / Accounts::kDatabaseName);
  holder.execute("BEGIN IMMEDIATE");
  const xmpp::Element refused = asha.ask("vyn:iq:redeemcoupon", "<couponcode>welcome</couponcode>");
  EXPECT_THAT(refused, IsRefusal());
  ASSERT_NE(refused.child(xmpp::kClientNs, "error"), nullptr);
  EXPECT_EQ(refused.child(xmpp::kClientNs, "error")->attr("code"), "500");
  EXPECT_EQ(coinsOf(asha), coins);
  EXPECT_FALSE(logIn("ravi").isLoggedIn());
  holder.execute("ROLLBACK");

  EXPECT_THAT(asha.ask("vyn:iq:redeemcoupon", "<couponcode>welcome</couponcode>"), IsResult());
  const std::int64_t credited = coinsOf(asha);
  EXPECT_GT(credited, coins);
  EXPECT_TRUE(logIn("ravi").isLoggedIn());
  restart();
  TestClient again = logIn("asha");
  EXPECT_EQ(coinsOf(again), credited);
}

// A login that the disk does not take is no wrong password: once the disk is free again, the player logs in at once,
// though the machine had made all but one of its free guesses before.
TEST_F(KeptChanges, ALoginThatTheDiskDoesNotTakeCountsAsNoWrongPassword) {
  ASSERT_TRUE(logIn("asha").isLoggedIn());
  ASSERT_TRUE(logIn("ravi").isLoggedIn());
  for (int i = 1; i < LoginThrottle::kFreeTries; ++i) ASSERT_FALSE(logIn("ravi", "a guess").isLoggedIn()) << i;
  sqlite::Database holder(data() / Accounts::kDatabaseName);
  holder.execute("BEGIN IMMEDIATE");
  EXPECT_FALSE(logIn("asha").isLoggedIn());
  holder.execute("ROLLBACK");
  EXPECT_TRUE(logIn("asha").isLoggedIn());
}

// A second server on the same folder refuses to start, naming the folder, and the first goes on.
TEST_F(KeptChanges, ASecondServerOnTheFolderRefusesToStart) {
  const Options second{.dataFolder = data(), .assetsFolder = folder.path()};
  EXPECT_THAT([&] { PracticeServer{second}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(data().string())));
  EXPECT_TRUE(logIn("asha").isLoggedIn());
}

}  // namespace
}  // namespace server
