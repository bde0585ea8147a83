/*
 * Checks the strip of dice numbers on which players place their bids, first alone on a stage and
 * then at a table fed by server pushes. BetStrip opens betting windows by a direct call and counts
 * how often they report their end. BettingWindow goes through the messages instead, so a tap leads
 * to a sent bet and an icon appears with the echo. The helpers reach the strip through
 * BiddingPanel::getInstance(), so one has to exist before they are used.
 */
#include "betting/bidding_panel.h"

#include "engine/progress_timer.h"
#include "tests/betting/table_fixture.h"
#include "tests/support/stage_test.h"

namespace betting_test {
namespace {

using SnakeLadder::BiddingPanel;
using SnakeLadder::GameMode;
using SnakeLadder::playerColor;

constexpr char kSendBet[] = "vyn:iq:senddicebetupdate";

BiddingPanel& strip() { return *BiddingPanel::getInstance(); }
// The tags count from 0, so number 4 carries tag 3.
engine::Node& number(int value) { return *strip().childByTag(value - 1); }
float barPercentage() { return findNode<engine::ProgressTimer>(strip())->percentage(); }

// The icons on a number as "colour@x", the topmost last.
std::vector<std::string> iconsOn(int value) {
  std::vector<std::string> icons;
  for (const engine::Node* const child : number(value).children()) {
    const std::string file = child->describe().picture;
    if (!base::contains(file, "bidIcon_")) continue;
    // What follows the last underscore, up to the dot, is the colour: a file ending in
    // "bidIcon_blue.png" gives "blue". The x is cut to a whole number.
    const std::string color = file.substr(file.rfind('_') + 1);
    icons.push_back(color.substr(0, color.find('.')) + "@" + std::to_string(static_cast<int>(child->x())));
  }
  return icons;
}

// Takes the menu items in child order, so two lists are equal only if each item is back in its
// place and the order has not changed.
std::vector<engine::Vec2> itemPositions() {
  std::vector<engine::Vec2> positions;
  for (const engine::Node* const child : strip().children()) {
    if (dynamic_cast<const engine::MenuItem*>(child)) positions.push_back(child->position());
  }
  return positions;
}

class BetStrip : public support::StageTest {
 protected:
  static BiddingPanel& addStrip(GameMode mode = GameMode::Classic) {
    return stage().add(BiddingPanel::create("", "", mode),
                       {.at = stage().point(0.5, 1), .anchor = engine::anchor::kTop});
  }

  // The window starts at 1000 and ends length later. The remaining time is passed separately, so a
  // test can make the two disagree, such as 3 seconds left of 2.
  void open(double remaining, double length, bool animate = false) {
    strip().changeToBettingTimeTexture(
        remaining, 1000 + length, 1000, [this] { ++ended; }, animate);
  }

  int ended = 0;
};

TEST_F(BetStrip, TheSixStandsAtItsOwnSizeInTheMiddleOfItsItem) {
  addStrip();
  const engine::Node& six = *findNode<engine::Node>(
      strip(), [](const engine::Node& node) { return node.describe().picture.ends_with("ingame_dice6.png"); });
  EXPECT_EQ(six.tag(), BiddingPanel::kSixPictureTag);
  EXPECT_EQ(six.parent()->size(), engine::pictureSize("ingame_assests/VynLorba_ingame_dice6_placeholder.png"));
  EXPECT_EQ(six.position(), six.parent()->centre());
  EXPECT_EQ(six.scale(), 1);
}

TEST_F(BetStrip, EachColourHasOneBidAndTheOldestLiesOnTop) {
  addStrip();
  // The second blue bid replaces the first and counts as the newest, which leaves green as the
  // oldest and so on top.
  for (const playerColor color : {playerColor::Blue, playerColor::Green, playerColor::Blue}) {
    strip().setBidOnNumber(2, color, false);
  }
  EXPECT_THAT(iconsOn(2), ElementsAre("blue@40", "green@20"));
  strip().setBidOnNumber(2, playerColor::Red, false);
  strip().setBidOnNumber(2, playerColor::Yellow, false);
  EXPECT_THAT(iconsOn(2), ElementsAre("yellow@40", "red@30", "blue@20", "green@10"));

  for (const int outside : {0, 6, -1}) strip().setBidOnNumber(outside, playerColor::Blue, true);
  for (const int outside : {9, 14}) strip().setBidOnNumber(2, static_cast<playerColor>(outside), true);
  strip().setBidOnNumber(5, playerColor::Green, true);
  wait(0.1s);
  // Green's bid on 5 has taken its icon off number 2, since a colour holds one bid at a time. The
  // numbers and colours out of range have changed nothing.
  EXPECT_THAT(iconsOn(2), ElementsAre("yellow@40", "red@30", "blue@20"));
  EXPECT_EQ(number(5).scale(), 1) << "the window is closed";

  strip().removeAllBids();
  EXPECT_THAT(iconsOn(2), IsEmpty());
  EXPECT_THAT(iconsOn(5), IsEmpty());
}

TEST_F(BetStrip, TheBarStartsAtTheShareThatIsLeftAndAlwaysEnds) {
  addStrip();
  // 6 of 10 seconds give 60. A length of 0 or below gives 0 without a division, and more time left
  // than the window is long stops at 100.
  const struct {
    double remaining, length;
    float start;
  } kCases[] = {{6, 10, 60}, {0.1, 0, 0}, {1, -5, 0}, {3, 2, 100}};
  for (const auto& [remaining, length, start] : kCases) {
    ended = 0;
    open(remaining, length);
    EXPECT_FLOAT_EQ(barPercentage(), start);
    // The end follows the remaining time and not the length, so the window of length -5 still runs
    // its 1 second and reports once.
    wait(engine::Seconds(remaining + 0.1));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(strip().isBettingWindowOpen());
  }
}

// The back button and the six come home even from a window that ends before their slide off the strip would.
TEST_F(BetStrip, AWindowShorterThanTheSlideLeavesTheEndsAtHome) {
  addStrip();
  const std::vector<engine::Vec2> homes = itemPositions();
  open(0.1, 10, true);
  wait(0.5s);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(itemPositions(), homes);
}

TEST_F(BetStrip, ASecondWindowTakesOverTheFirst) {
  addStrip();
  const std::vector<engine::Vec2> homes = itemPositions();
  const int nodesAtRest = host::countNodes();
  open(4, 4);
  const int nodesInWindow = host::countNodes();
  wait(3s);
  open(4, 4);
  // The second window must not stack another bar and banner on those of the first.
  EXPECT_EQ(host::countNodes(), nodesInWindow);
  EXPECT_EQ(barPercentage(), 100);
  wait(3s);
  // Six seconds in, the first window would have ended two seconds ago. Its end was put off when
  // the second took over at 3 seconds.
  EXPECT_EQ(ended, 0);
  wait(5s);
  // Both callbacks are called once the second window is over: the first was neither dropped nor
  // called at the takeover.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(itemPositions(), homes);
  EXPECT_EQ(host::countNodes(), nodesAtRest);
}

TEST_F(BetStrip, AReplacedStripNeitherEndsItsWindowNorForgetsTheNewOne) {
  BiddingPanel& old = addStrip();
  open(1, 1);
  // The reference must not be used after this, as the scene has given the strip up.
  old.removeFromParent();
  BiddingPanel& fresh = addStrip();
  wait(2s);
  EXPECT_EQ(ended, 0);
  // The strip that goes must not clear an instance that by now belongs to its successor.
  EXPECT_EQ(BiddingPanel::getInstance(), &fresh);
  fresh.removeFromParent();
  frame();
  EXPECT_EQ(BiddingPanel::getInstance(), nullptr);
}

TEST_F(BetStrip, EndlessNumbersTakeTapsAtAnyTime) {
  addStrip(GameMode::Infinite);
  tap(picture("dice2_small"));  // Nobody listens yet.
  std::vector<int> taps;
  strip().setCallBacks([&](engine::MenuItem& item) { taps.push_back(item.tag()); },
                       [&](engine::MenuItem&) { taps.push_back(-1); });
  tapAt(strip().getDicePositionForInGameAnimation(2));
  tap(picture("dice6.png"));
  tap(picture("ingame_back_button"));
  // Number 2 reports tag 1 and the back button the -1 of its own callback. The tap on the six
  // reports nothing.
  EXPECT_THAT(taps, ElementsAre(1, -1));
  // Held, a number shrinks towards its lower-left corner.
  const auto& item = dynamic_cast<const engine::MenuItem&>(number(2));
  EXPECT_EQ(item.pressedFace()->position(), engine::Vec2());
  EXPECT_FLOAT_EQ(item.pressedFace()->scale(), 0.8f);
  // The item keeps its full size while the held face shrinks, so the area that takes touches does
  // not change under the finger.
  EXPECT_EQ(item.size(), item.normalFace()->size());
}

class BettingWindow : public AtATable {
 protected:
  // The timeout is in milliseconds, so this window lasts ten seconds.
  void openWindow() { tablePush("vyn:iq:broadcast:bettingtime", "<timeout>10000</timeout>"); }
  void echo(const std::string& player, const std::string& bet) {
    tablePush("vyn:iq:dicebetupdate", xml({{"player", player}, {"bet", bet}}));
  }
};

TEST_F(BettingWindow, TakesBetsOnlyWhileItRunsAndShowsThemOnTheirEcho) {
  sitAtClassicTable();
  const std::vector<engine::Vec2> homes = itemPositions();
  openWindow();
  player().wait(0.25s);
  EXPECT_TRUE(shows(picture("placeyourbets")));
  EXPECT_FALSE(shows(picture("ingame_back_button")));
  EXPECT_FALSE(shows(picture("dice6")));

  player().tap(picture("ingame_dice4.png"));
  EXPECT_THAT(sent(kSendBet), ElementsAre("bet=4"));
  // Sending alone shows nothing; the icon waits for the server's echo.
  EXPECT_THAT(iconsOn(4), IsEmpty());
  echo(me(), "4");
  EXPECT_THAT(iconsOn(4), ElementsAre("blue@20"));
  // While the window runs, the number with the local bid stands enlarged and number 3, which has
  // none, reduced. Both have to be undone at the end, as checked below for number 4.
  EXPECT_FLOAT_EQ(number(4).scale(), 1.2f);
  EXPECT_FLOAT_EQ(number(3).scale(), 0.8f);

  player().wait(4.5s);
  EXPECT_NEAR(barPercentage(), 50, 2);
  player().wait(5.2s);
  EXPECT_FALSE(shows(picture("placeyourbets")));
  EXPECT_EQ(itemPositions(), homes);
  EXPECT_EQ(number(4).scale(), 1);
  EXPECT_EQ(number(4).rotation(), 0);
  player().tap(picture("dice3_small"));
  EXPECT_EQ(sent(kSendBet).size(), 1u);
}

TEST_F(BettingWindow, BidsOutliveTheWindowButNotTheGame) {
  sitAtClassicTable();
  openWindow();
  echo(me(), "3");
  echo(kRavi, "3");
  echo(me(), "5");
  // "none" does not withdraw the bid: the green icon is still on 3 after the window. The local
  // player's bid has moved from 3 to 5.
  echo(kRavi, "none");
  player().wait(11s);
  EXPECT_THAT(iconsOn(3), ElementsAre("green@20"));
  EXPECT_THAT(iconsOn(5), ElementsAre("blue@20"));

  tablePush("game:iq:broadcast:winner", xml({{"winner", kRavi}}));
  EXPECT_THAT(iconsOn(3), IsEmpty());
  EXPECT_THAT(iconsOn(5), IsEmpty());
}

}  // namespace
}  // namespace betting_test
