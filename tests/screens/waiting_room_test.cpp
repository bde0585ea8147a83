/*
 * These tests cover the room in which players wait for a table to fill. The tests push table
 * messages as the server would, then read the seats, the countdown and the requests sent back. A
 * test sits the guest down first, publicly or on a private table with a named admin, since later
 * arrivals and departures change that table. Several of them rebuild the seats on purpose, to
 * check that places and the countdown carry over.
 */
#include <functional>

#include "engine/director.h"
#include "screens/main_menu_scene.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

constexpr const char* kStart = "vyn:iq:startrequest";

class WaitingRoomTest : public ScreenTest {
 protected:
  void sitDown(const std::string& fields = {}) {
    // The guest's own seat goes with every table, so three of the four seats start free.
    push("vyn:iq:tableinfo",
         "<tablestate>wait_for_players</tablestate>" + fields + seat(shell().getMyJidString(), 1, "Asha"), kTable);
    player().see("SEARCHING...", 1s);
  }
  void sitDownPrivately(const std::string& admin) {
    // The countdown starts at 10.5 seconds. The half second keeps the first reading at 10 even if
    // the screen takes a moment to appear.
    sitDown("<type>private</type><admin>" + admin + "</admin><timeout>10500</timeout><maxtimeout>60000</maxtimeout>");
  }
  // Each arrival names seat 2, so where a player ends up depends on the order of arrival. A
  // separate id lets a known player come again under a new name.
  void arrive(const std::string& name, const std::string& id = {}) {
    push("vyn:iq:updateseat", seat((id.empty() ? name : id) + "@guest.lorba.test", 2, name), kTable);
  }
  float heightOf(const char* text) { return player().see(text, 1s).bounds.top(); }

  void SetUp() override { reachMenuAsGuest(); }
};

TEST_F(WaitingRoomTest, SeatsFillFromTheTopOnceForEachPlayer) {
  sitDown();
  EXPECT_EQ(countOf("SEARCHING..."), 3);
  std::vector<int> seats;
  // Three steps up from the text lead to the node that holds all the seats. The tags are read in
  // the order of its children, which is the order checked below.
  for (const engine::Node* node : nodeShowing("SEARCHING...")->parent()->parent()->parent()->children()) {
    if (node->tag() > 50 && node->tag() <= 53) seats.push_back(node->tag());
  }
  EXPECT_THAT(seats, testing::ElementsAre(51, 52, 53)) << "made from the lowest seat up";
  EXPECT_FALSE(shows("START"));

  arrive("ravi");
  const float topSeat = heightOf("ravi");
  EXPECT_GT(topSeat, heightOf("SEARCHING..."));
  // The same id comes with another name: the seat is updated in place and no further free seat is
  // used up.
  arrive("Renamed", "ravi");
  EXPECT_EQ(heightOf("Renamed"), topSeat);
  EXPECT_EQ(countOf("SEARCHING..."), 2);

  arrive("mira");
  push("vyn:iq:tableupdate", std::string("<player_left>") + kRavi + "</player_left>", kTable);
  EXPECT_FALSE(shows("Renamed"));
  // Once the first player leaves, the next one moves up into the top seat.
  EXPECT_EQ(heightOf("mira"), topSeat);

  // Only two seats are free at this point, so the third name finds no place.
  for (const char* name : {"dev", "tara", "extra"}) arrive(name);
  EXPECT_TRUE(shows("tara"));
  EXPECT_FALSE(shows("extra"));

  player().back();
  EXPECT_EQ(wire.request("vyn:iq:leavetable").attr("to"), kTable);
  EXPECT_TRUE(isOn<MainMenuScene>());
}

TEST_F(WaitingRoomTest, AnEndlessTableHidesTheOthersMoney) {
  sitDown("<mode>infinite</mode>");
  arrive("ravi");
  EXPECT_TRUE(shows("ravi"));
  // The one amount left is the guest's own.
  EXPECT_EQ(countOf("5,000"), 1);
}

TEST_F(WaitingRoomTest, TheAdminCanStartOnceASecondPlayerSits) {
  sitDownPrivately(shell().getMyJidString());
  player().tap("START");
  // Pressing the button while alone sends nothing, although the button is shown.
  EXPECT_THAT(wire.requests(kStart), testing::IsEmpty());

  arrive("ravi");
  player().tap("START");
  player().see("Starting Game ...", 1s);
  EXPECT_EQ(wire.requests(kStart).size(), 1u);
}

TEST_F(WaitingRoomTest, BackLeavesATableThatTheServerAcceptedToStartButNeverStarts) {
  sitDownPrivately(shell().getMyJidString());
  arrive("ravi");
  player().tap("START");
  wire.reply(wire.request(kStart));
  player().see("Starting Game ...", 1s);
  // This is longer than the whole countdown, so the back key is tried on a table whose time has
  // run out.
  player().wait(20s);

  player().back();
  EXPECT_EQ(wire.request("vyn:iq:leavetable").attr("to"), kTable);
  settle();
  EXPECT_TRUE(isOn<MainMenuScene>());
  EXPECT_FALSE(shows("Starting Game ..."));
}

TEST_F(WaitingRoomTest, TheCountdownRunsOnToZeroThroughEveryRebuild) {
  sitDownPrivately(kRavi);
  arrive("ravi");
  EXPECT_EQ(countOf("GAME STARTS IN "), 1);
  EXPECT_EQ(countOf("10"), 1);
  EXPECT_EQ(countOf("START"), 0);

  player().wait(3.5s);
  push("vyn:iq:updateadmin", "<admin>" + shell().getMyJidString() + "</admin>", kTable);
  EXPECT_EQ(countOf("START"), 1);
  // The new admin causes a rebuild. With 3.5 of the 10.5 seconds gone, just under 7 remain and 6
  // is shown; a restarted countdown would show 10.
  EXPECT_EQ(countOf("6"), 1);

  player().wait(2s);
  push("vyn:iq:tableupdate", std::string("<player_left>") + kRavi + "</player_left>", kTable);
  EXPECT_EQ(countOf("4"), 1);
  // Less than 5 seconds were left, so waiting 6 runs past the end, and the display has to stop at
  // 0.
  player().wait(6s);
  EXPECT_EQ(countOf("0"), 1);
}

TEST_F(WaitingRoomTest, AFreeSeatTurnsItsRingOnTheAvatarInFrontOfEverything) {
  sitDown();
  const engine::Size frame = engine::pictureSize(ui::picture::kPortraitPlate);
  std::vector<engine::Node*> rings;
  // The function refers to itself by reference to walk the whole tree, which is why it needs a
  // named std::function.
  const std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
    if (node.describe().picture.find("loading_ring") != std::string::npos) rings.push_back(&node);
    for (engine::Node* const child : node.children()) collect(*child);
  };
  collect(*engine::director().runningScene());
  for (const engine::Node* const ring : rings) {
    EXPECT_THAT(ring->parent()->describe().picture, testing::HasSubstr("picplaceholder"));
    EXPECT_EQ(Placed::of(*ring), (Placed{.at = {frame.width / 2 - 5, frame.height / 2 - 5}}));
    EXPECT_EQ(ring->globalZ(), 10000);
    EXPECT_EQ(ring->scale(), 1);
  }
  // The loop above would pass with no rings at all. This count makes sure that each of the three
  // free seats had one.
  EXPECT_EQ(rings.size(), 3u);
}

}  // namespace
}  // namespace screens_test
