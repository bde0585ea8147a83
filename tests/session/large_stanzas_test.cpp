#include <algorithm>

#include "tests/session/session_fixture.h"
#include "tests/support/failing_heap/failing_heap.h"

namespace {

using LargeStanzas = SessionTest;

std::string repeat(std::string_view text, std::size_t times) {
  std::string all;
  all.reserve(text.size() * times);
  while (times--) all += text;
  return all;
}

// Rows as the server sends them when it knows nothing of a field: the elements are there, empty.
TEST_F(LargeStanzas, PushesOfManyEmptyRowsAreTakenWhole) {
  const std::string leader =
      "<leader rank='7'><level/><user/><name/><gender/><hash/><money/><image/><nagmani/></leader>";
  const std::string friendOfThree = "<friend><name/><money/><pic/></friend>";
  struct Case {
    std::string_view ns;
    std::string row;
    std::size_t rows;
  };
  const Case cases[] = {
      {"vyn:iq:leaderboard", leader, 1'000},         {"vyn:iq:globalleaderboard", leader, 5'000},
      {"zelvo:game:contacts", friendOfThree, 3'000}, {"zelvo:game:contacts", friendOfThree, 10'000},
      {"zelvo:game:contacts", "<friend/>", 4'200},   {"zelvo:game:contacts", "<friend/>", 20'000},
  };
  std::vector<std::size_t> batches;
  jabber().signals().SignalFriendsInfo.connect([&](const auto& entries, bool) { batches.push_back(entries.size()); });
  logIn();
  for (const auto& [ns, row, rows] : cases) {
    SCOPED_TRACE(testing::Message() << rows << " of " << row);
    batches.clear();
    server.push("game.lorba.test", "<query xmlns='" + std::string(ns) + "'>" + repeat(row, rows) + "</query>");
    ASSERT_THAT(logouts, IsEmpty());
    EXPECT_TRUE(jabber().IsLoggedIn());
    if (ns == "zelvo:game:contacts") {
      EXPECT_THAT(batches, ElementsAre(rows));
    }
  }
}

TEST_F(LargeStanzas, AnAllocationThatFailsInTheReaderClosesTheStreamAsMalformed) {
  // The reader copies an attribute's value into a text of its own, of exactly the value's length and its end; nothing
  // else on the way makes a block of that size. The value comes in pieces, as a server would send it.
  constexpr std::size_t kValueBytes = 1'000'003;
  constexpr std::size_t kPieceBytes = 50'000;
  logIn();
  failAllocationsOf(kValueBytes + 1);
  server.send("<iq type='set' id='p' from='game.lorba.test'><query xmlns='zelvo:game:contacts'><friend v='");
  for (std::size_t sent = 0; sent < kValueBytes; sent += kPieceBytes) {
    server.send(std::string(std::min(kPieceBytes, kValueBytes - sent), 'x'));
  }
  server.send("'/></query></iq>");
  failAllocationsOf(0);

  EXPECT_THAT(logouts, ElementsAre(Logout{XmppError::Xml, 0, false}));
}

}  // namespace
