// The endless mode's bets, its introduction and its end.

#include "engine/menu.h"
#include "game/endless/bet_banner.h"
#include "game/endless/bet_kinds.h"
#include "game/endless/number_bet_layer.h"
#include "tests/game/board_test.h"

namespace board_test {
namespace {

using Kind = SnakeLadder::InfinteModeBetType;
using testing::IsEmpty;

// The namespace in which the game asks for a bet. The table's answer, which `echo` plays, comes in
// another one, `vyn:iq:betupdate`.
constexpr const char* kBet = "vyn:iq:sendbetupdate";

// A table of two: Asha on square 3 in colour 1 and Ravi on 37 in colour 2, whose token has the
// green picture. Later turns and moves count on these places.
class Endless : public BoardTest {
 protected:
  // `mine` goes into the local player's seat alone. It replaces the default, so a test that adds
  // the tutorial flag or standing bets passes `bets()` along with them.
  void open(const std::string& mine = bets()) { openEndless(seatOn(me(), 1, 3, mine) + seatOn(kRavi, 2, 37)); }
  // Aims 40 units left of where the button rests, not of where it is now, so a test can also tap
  // the place of a button that is hidden or covered.
  void tap(Kind kind) { player().tapAt(buttons().homeOf(kind) - engine::Vec2(40, 0)); }
  static SnakeLadder::BetButtons& buttons() { return table().endless().buttons(); }
  static std::string stakeOn(Kind kind) { return buttons().button(kind).child<engine::Label>()->text(); }
  std::string status(const std::string& kind, const std::string& text) const {
    return "<betstatus type='" + kind + "' status='" + text + "'>" + me() + "</betstatus>";
  }
};

// Follows the money of a bet: a tap is just a request, and stake and wallet move with the table's
// echo. The goti bet is never echoed, so it costs nothing.
TEST_F(Endless, ATapSendsOneUnitAndOnlyTheEchoShowsIt) {
  open();
  tap(Kind::Goti);
  EXPECT_EQ(sent(kBet, "type") + sent(kBet, "amount"), "goti200");
  tap(Kind::Ladder);
  // The empty third part shows that a ladder bet names no square.
  EXPECT_EQ(sent(kBet, "type") + sent(kBet, "amount") + sent(kBet, "number"), "ladder500");
  EXPECT_EQ(stakeOn(Kind::Ladder), "0");

  // Ravi's echo goes first: were it counted as Asha's, the stake would read 1,000 after the next
  // one.
  echo(kRavi, "ladder", 500);
  echo(me(), "ladder", 500);
  EXPECT_EQ(stakeOn(Kind::Ladder), "500");
  player().wait(1s);
  echo(me(), "ladder", 500);
  EXPECT_EQ(stakeOn(Kind::Ladder), "1,000");
  EXPECT_TRUE(shows(picture("ladder_bets_placed")));
  player().gone(picture("ladder_bets_placed"), 1.1s);
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
  // 5000 less the two echoed bets of 500.
  EXPECT_EQ(shell().getMoney(), "4000");
}

TEST_F(Endless, TheBetButtonsComeFromTheTopDown) {
  open();
  // Two checks order all three pictures: numbers lowest, ladders over them, goti-peetna on top.
  EXPECT_TRUE(drawnUnder("newbettingboard_numberbets", "newbettingboard_ladderbets"));
  EXPECT_TRUE(drawnUnder("newbettingboard_ladderbets", "newbettingboard_gotipitnabets"));
}

TEST_F(Endless, SquaresAreBetOnThroughTheNumberBoard) {
  open();
  tap(Kind::Number);
  const engine::Rect board = player().see(picture("newbettingboard.png")).bounds;
  // The rows run in alternating directions: 1 is at the lower left, and the top row goes from 100
  // at the left down to 91 at the right. Three corners therefore check both the direction and the
  // orientation.
  player().tapAt({board.left() + 30, board.top() - 30});
  EXPECT_EQ(sent(kBet, "type") + sent(kBet, "amount") + " on " + sent(kBet, "number"), "number100 on 100");
  // The very corner of the picture, without an inset, still belongs to square 1.
  player().tapAt(board.origin);
  EXPECT_EQ(sent(kBet, "number"), "1");
  player().tapAt({board.right() - 30, board.top() - 30});
  EXPECT_EQ(sent(kBet, "number"), "91") << "the close button covers the middle of the corner's square";

  // Another player's bet must leave no trace among the local player's marks.
  echo(kRavi, "number", 100, 50);
  EXPECT_EQ(countShown("selection") + countShown("bettingmarker"), 0);
  // Two bets on one square add up to 350 and share a single mark and marker.
  echo(me(), "number", 100, 100);
  echo(me(), "number", 250, 100);
  EXPECT_EQ(countShown("selection"), 1);
  EXPECT_EQ(countShown("bettingmarker"), 1);
  // Together with the check for its going, this places the end of the confirmation roughly between
  // 1.8 and 2.1 seconds after the echo.
  player().wait(1.8s);
  EXPECT_TRUE(shows("350") && shows("BET PLACED"));
  player().gone("BET PLACED", 0.3s);

  // Another's turn builds it anew, without a leaver's token; the own turn closes it.
  leave(kRavi);
  // Meena has no seat here; the turn only has to be somebody else's. The mark is expected back, so
  // a new number board has to take over the bets already placed.
  turn(kMeena);
  EXPECT_EQ(countShown("selection"), 1);
  EXPECT_EQ(countShown("green_goti"), 0);
  turn(me());
  EXPECT_FALSE(shows(picture("newbettingboard.png")));
  // Closing the number board takes its marks away, while the marker on the game board stays.
  EXPECT_EQ(countShown("bettingmarker"), 1);
}

// The texts of the controls and of the wallet keep their sizes and places at five-digit amounts; only a number on the
// board's squares has room on every one of them.
TEST_F(Endless, TheTextsOnTheBoardKeepTheirSizesAndPlaces) {
  open();
  // Square 91 with 99,999 on it gives the tab, the marker and the number board long texts to fit.
  // The money below does the same for the wallet.
  echo(me(), "number", 99999, 91);
  fromTable("game:iq:broadcast:tablemoneyupdate", el("player", me()) + el("finalmoney", 12345));
  tap(Kind::Number);
  const auto* const numbers = table().stage().frame().child<SnakeLadder::NumberBetLayer>();
  ASSERT_TRUE(numbers);
  const engine::Size profile = engine::pictureSize("ingame_assests/VynLorba_ingame_profile_blue.png");
  const engine::Size arrow = engine::pictureSize("ingame_assests/VynLorba_ingame_profilepic_increase_amount_arrow.png");
  const engine::Size tab = buttons().button(Kind::Number).size();
  const engine::Size mark = engine::pictureSize("ingame_assests/VynLorba_newbettingboard_selection.png");
  const engine::Size marker = engine::pictureSize("ingame_assests/VynLorba_ingame_bettingmarker.png");
  // Tag 291 belongs to the marker of square 91.
  const engine::Node& onMarker = *table().stage().board().childByTag(291);
  constexpr engine::Vec2 kCentre{0.5, 0.5};
  // Each label is paired with its expected line. Most places are worked out from the sizes of the
  // pictures that carry the texts, and both sides are rounded to a tenth before they are compared.
  const std::pair<const engine::Node*, std::string> texts[] = {
      {&token(me()).getPlayerProfile().getMoneyLabel(), placed(30, {3, -6}, {0, 0})},
      {&token(me()).getPlayerProfile().getMoneyUpDownLabel(),
       placed(30, {arrow.width + 3, profile.height - 6 + 4}, {0, 1})},
      {&labelShowing(buttons().button(Kind::Number), "99,999"),
       placed(22, {tab.width * 0.65f, tab.height * 0.19f}, kCentre)},
      {&labelShowing(onMarker, "91"), placed(25, marker.centre(), kCentre)},
      {&labelShowing(*numbers, "91"), placed(30, {20, mark.height - 20}, kCentre)},
      {&labelShowing(*numbers, "99,999"), placed(25, {mark.width / 2, 20}, kCentre)},
  };
  for (const auto& [label, expected] : texts) EXPECT_EQ(placement(*label), expected) << label->describe().text;
  EXPECT_EQ(token(me()).getPlayerProfile().getMoneyLabel().text(), "12,345");
  EXPECT_FLOAT_EQ(token(me()).getPlayerProfile().getMoneyLabel().globalZ(), -9.7f);
  EXPECT_FLOAT_EQ(token(me()).getPlayerProfile().getMoneyUpDownLabel().globalZ(), -9.68f);
  EXPECT_EQ(labelShowing(onMarker, "91").color(), engine::Color(255, 255, 255));

  EXPECT_EQ(numbers->opacity(), 191);
  const auto* const close = findBelow<engine::MenuItem>(*numbers);
  ASSERT_TRUE(close);
  // Measured in the number board's own coordinates, so it does not matter how deep the button is
  // nested: 15 units in from the right edge and 10 above the top.
  EXPECT_EQ(numbers->toLocal(close->worldPosition()), engine::Vec2(numbers->width() - 15, numbers->height() + 10));
  EXPECT_EQ(close->scale(), 1);
  const auto* const banner = findBelow<SnakeLadder::BetBanner>(*numbers);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->z(), 2);
}

// The confirmations of ladder and goti-peetna bets, the markers and the number board hang where the board's own turn
// panel may cover them.
TEST_F(Endless, TheConfirmationsAndMarkersHangFromTheBoard) {
  open();
  echo(me(), "ladder", 500);
  echo(me(), "number", 100, 91);
  player().wait(1s);
  SnakeLadder::GameBoard& board = table().stage().board();
  const auto* const plate = findBelow<SnakeLadder::BetBanner>(board);
  ASSERT_TRUE(plate);
  // `findBelow` searches at any depth, so the parent is checked to show that the plate hangs from
  // the board directly.
  EXPECT_EQ(plate->parent(), &board);
  EXPECT_EQ(plate->z(), 0);
  // The plate hangs by the middle of its top edge from the middle of the board's top edge.
  EXPECT_EQ(placement(*plate), placed(0, {board.width() / 2, board.height()}, {0.5, 1}));
  const engine::Size icon = engine::pictureSize("bettingPanel/VynLorba_ladder_bets_placed.png");
  EXPECT_EQ(plate->size(), engine::Size(icon.width * 1.1f, icon.height * 0.875f));

  const engine::Node& marker = *board.childByTag(291);
  EXPECT_EQ(marker.z(), 0);
  // The marker hangs by its upper left corner, one box height above the point that `calculateAxis`
  // gives for the square.
  EXPECT_EQ(placement(marker),
            placed(0, board.calculateAxis(91) + engine::Vec2{0, board.getOneBoxSize().height}, {0, 1}));

  tap(Kind::Number);
  const engine::Node* const numbers = table().stage().frame().childByTag(17);
  // The tag alone gives a plain node, so the type is checked too.
  ASSERT_TRUE(numbers && dynamic_cast<const SnakeLadder::NumberBetLayer*>(numbers));
  EXPECT_EQ(numbers->z(), 0);
}

// On the number board what comes later lies on top: a new mark over the tokens, and tokens put back after a move or a
// rebuild over the marks.
TEST_F(Endless, AMarkLiesOverTheTokensBeforeItAndUnderThoseAfterIt) {
  open();
  tap(Kind::Number);
  echo(me(), "number", 250, 37);  // Ravi's square.
  // Lists what is drawn over Ravi's token around the mark: the mark itself, if it comes later, and
  // each text drawn after the token whose centre lies within the mark.
  const auto drawnOverToken = [] {
    const std::vector<host::ShownNode> shown = host::shownNodes();
    const auto topmost = [&](const std::string& picture) {
      // Searching from the back finds the match drawn last. `base()` points one past it, hence the
      // step back.
      return std::ranges::find_if(shown.rbegin(), shown.rend(),
                                  [&](const auto& node) { return node.picture.find(picture) != std::string::npos; })
                 .base() -
             1;
    };
    const auto token = topmost("green_goti");
    const auto mark = topmost("selection");
    std::vector<std::string> over;
    if (token < shown.begin() || mark < shown.begin()) return over;
    if (mark > token) over.push_back("mark");
    for (auto node = token; node != shown.end(); ++node) {
      // Without the test of the bounds, texts elsewhere on the screen that are drawn after the
      // token would be listed as well.
      if (!node->text.empty() && mark->bounds.contains(node->bounds.centre())) over.push_back(node->text);
    }
    return over;
  };
  EXPECT_THAT(drawnOverToken(), testing::UnorderedElementsAre("mark", "37", "250"));
  // The turn builds the number board anew, and now the token follows the mark and its texts, so
  // none of them is left above it.
  turn(kMeena);
  EXPECT_THAT(drawnOverToken(), IsEmpty());
}

TEST_F(Endless, ASnapshotBringsTheStandingBets) {
  // The lists run in parallel: square 7 holds 100 and square 40 holds 250. The stake on the button
  // is their sum, 350, and each square gets its own marker.
  open(bets() + "<bet_category type='number'>" + el("betplaced_number", "7,40") + el("betplaced_amount", "100,250") +
       el("betwining_amount", "200,500") + "</bet_category>");
  EXPECT_EQ(stakeOn(Kind::Number), "350");
  EXPECT_EQ(stakeOn(Kind::Goti), "0");
  EXPECT_EQ(countShown("bettingmarker"), 2);
}

TEST_F(Endless, WithoutAModelThereIsNothingToBetOn) {
  open();
  // The board stays on the screen while the model behind it goes, so the taps still reach the game
  // but must not send a bet.
  shell().dropTable();
  tap(Kind::Ladder);
  tap(Kind::Number);
  player().tapAt({320, 480});
  EXPECT_THAT(wire.requests(kBet), IsEmpty());
  // The question about leaving must still come up without a model, with a win of 0.
  player().back();
  player().see("Do you really want to Quit the Game?\n Your Win : 0");
}

TEST_F(Endless, TheButtonsEndUpWhereTheLastCallWantsThem) {
  open();
  // The own turn hides the buttons and another's brings them back. Pauses of 0 and 50 ms break
  // into the hiding, 200 ms lets it finish; after each, the buttons must stand in their place, not
  // where they were interrupted.
  for (const auto pause : {0ms, 50ms, 200ms}) {
    turn(me());
    player().wait(pause);
    // Only after the long pause is the hiding over; before that, the state in between is not
    // checked.
    if (pause > 100ms) {
      EXPECT_FALSE(buttons().button(Kind::Ladder).isVisible());
      EXPECT_NEAR(buttons().button(Kind::Ladder).x(), 640, 0.01) << "it waits hidden in its place";
    }
    turn(kRavi);
    player().wait(0.2s);
    EXPECT_TRUE(shows(picture("ladderbets.png")));
    EXPECT_NEAR(buttons().button(Kind::Ladder).x(), 640, 0.01);
  }
  turn(me());
  player().wait(0.2s);
  // The two turns come a frame apart, so the return is cut short and the later call to hide must
  // win.
  turn(kRavi);
  turn(me());
  player().wait(0.2s);
  EXPECT_FALSE(shows(picture("ladderbets.png")));
}

// What a button carries, from the bottom up, as the button's own picture, its stake and its locks.
std::string layersOf(const engine::MenuItem& button) {
  std::string layers;
  for (const engine::Node* const child : button.children()) {
    // Hidden children are passed over, so the text tells what the player can see.
    if (!child->isVisible()) continue;
    const std::string picture = child->describe().picture;
    if (const auto* const label = dynamic_cast<const engine::Label*>(child)) {
      // Each entry brings its own leading space, which is why the expected texts begin with one.
      layers += " " + label->text();
    } else if (picture.find("lock.png") != std::string::npos) {
      layers += " lock";
    } else {
      layers += picture.find("press") != std::string::npos ? " pressed" : " normal";
    }
  }
  return layers;
}

// Each new picture covers what the button carried; only an active button puts its stake back on top, and a closed one
// gets another lock.
// A lock that a new state's faces cover goes with it: however many rounds a bet stays closed, its button carries one.
TEST_F(Endless, ANewStateCoversTheStakeAndTakesTheLockBeneathIt) {
  open(bets("closed"));
  EXPECT_EQ(layersOf(buttons().button(Kind::Ladder)), " 0 pressed lock");
  // Ravi goes on one square at a time from 37, so each outcome fits its roll of 1. Three closed
  // rounds would pile up three more locks if the covered one stayed.
  for (const int square : {38, 39, 40}) {
    outcome(kRavi, 1, square, status("ladder", "closed"));
    player().see("You can not place Bets on Ladders");
    EXPECT_EQ(layersOf(buttons().button(Kind::Ladder)), " 0 pressed lock") << square;
  }

  // The ladder bet is not mentioned, so its button has to keep its lock. An inactive bet gets the
  // pressed picture without a lock, and its stake stays underneath.
  outcome(kRavi, 1, 41, status("number", "active") + status("goti", "inactive"));
  player().see(" Your Number Bets are active now");
  player().see("You can not place Bets on Goti Peetna");
  EXPECT_EQ(layersOf(buttons().button(Kind::Number)), " normal 0");
  EXPECT_EQ(layersOf(buttons().button(Kind::Goti)), " 0 pressed");
  EXPECT_EQ(layersOf(buttons().button(Kind::Ladder)), " 0 pressed lock");
  for (const Kind kind : SnakeLadder::kBetKinds) EXPECT_EQ(buttons().button(kind).normalFace()->opacity(), 204);
}

TEST_F(Endless, EveryTurnCostsEveryoneAndBoughtChipsReachTheWallet) {
  open();
  turn(kRavi, el("dicebet_charge", 500));
  player().wait(1s);
  // One for each seated player, although the turn is Ravi's alone.
  EXPECT_EQ(countShown("subtractMoneyBg"), 2);
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
  player().back();
  // 5000 less the charge of 500 leaves 4500, so the loss is 500.
  player().see("Do you really want to Quit the Game?\n You are losing :  500");

  // `finalmoney` is the new balance and not a gain: the wallet must read 9000, not 13500.
  fromTable("game:iq:broadcast:tablemoneyupdate", el("player", me()) + el("finalmoney", 9000));
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
  EXPECT_EQ(shell().getMoney(), "9000");
}

TEST_F(Endless, ANewcomerInASeatedColourHidesTheOldTokenUntilTheNextTurnTakesItAway) {
  open();
  // A weak reference lets the test ask at the end whether the token is gone, without keeping it
  // alive.
  const engine::Weak<Player> old = token(kRavi);
  // Colour 2 is Ravi's, so for a while two tokens share it and only the newcomer's may show.
  fromTable("vyn:iq:updateseat", seatOn(kMeena, 2, 5));
  player().see("Meena has Joined The Game");
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->isVisible());
  EXPECT_FALSE(old->getPlayerProfile().isVisible());
  EXPECT_EQ(countShown("green_goti"), 1);

  turn(kMeena);
  // `turn` has let one frame pass already; the token has to be gone by the end of this second one.
  player().frame();
  EXPECT_FALSE(old);
  EXPECT_EQ(countShown("green_goti"), 1);
}

TEST_F(Endless, APlayerWhoReturnsInAnotherColourPlaysWithTheNewToken) {
  open();
  leave(kRavi);
  // He comes back with 4300 against a start of 5000, so his panel shows 700 with the arrow
  // pointing down.
  fromTable("vyn:iq:updateseat", seatOn(kRavi, 4, 0, el("money_left", 4300)));
  player().see("Ravi has Joined The Game");
  EXPECT_EQ(countShown("placeholder_inactive"), 2);
  EXPECT_EQ(token(kRavi).getPlayerProfile().getMoneyUpDownLabel().text(), "700");
  EXPECT_EQ(countShown("decrease_amount_arrow"), 1);

  // He was seated on square 0, so a roll of 2 leads to 2. Arriving there in yellow shows that the
  // move went to the new token.
  outcome(kRavi, 2, 2);
  finishRoll();
  EXPECT_TRUE(standsOn(kRavi, 2));
  EXPECT_EQ(countShown("yellow_goti"), 1);
}

TEST_F(Endless, TheIntroductionShowsEachStepOnce) {
  open(bets() + el("tutorial", "true"));
  // Late enough for the welcome to be on the screen and early enough for it to be still there; the
  // bet buttons must keep away meanwhile.
  player().wait(5.5s);
  EXPECT_TRUE(shows("Welcome to Endless Mode"));
  const engine::Label& rule = labelShowing(table(), "The Game ends when any of the player get Bitten by Snake");
  // The rule wraps within its panel, with 10 units to spare.
  EXPECT_EQ(rule.dimensions().width, rule.parent()->width() - 10);
  for (const engine::Label* const text : {&rule, &labelShowing(table(), "Welcome to Endless Mode")}) {
    EXPECT_EQ(text->color(), engine::color::kWhite) << text->text();
  }
  EXPECT_FALSE(shows(picture("ladderbets.png")));
  player().gone("Welcome to Endless Mode", 1s);
  player().wait(0.5s);

  EXPECT_TRUE(shows(picture("finger_for_newbets")));
  tap(Kind::Ladder);
  EXPECT_FALSE(shows(picture("finger_for_newbets")));
  echo(me(), "ladder", 500);
  player().see("LADDER EVENT HAPPENS", 3s);
  player().gone("LADDER EVENT HAPPENS", 7s);

  // A trip to the background and back must not start the introduction again: the second ladder bet
  // passes without welcome, finger or explanation.
  player().background();
  player().foreground();
  answerEverything();
  echo(me(), "ladder", 500);
  player().wait(3s);
  EXPECT_FALSE(shows("Welcome") || shows("LADDER EVENT") || shows(picture("finger_for")));

  // The number board has a finger of its own, which appears only when the board is first opened,
  // so the earlier steps have not used it up.
  tap(Kind::Number);
  player().tap(picture("finger_for_onboarding"));
  EXPECT_FALSE(shows(picture("finger_for")));
  echo(me(), "number", 100, 77);
  player().see("LANDS ON YOUR NUMBER", 3s);
}

// The first tap ends the pulse where it finds it; a later explanation slides on top of the one still showing, which
// leaves on its own time; the welcome waits out of sight.
TEST_F(Endless, TheIntroductionLeavesWhatItInterrupts) {
  open(bets() + el("tutorial", "true"));
  player().wait(7s);
  // The two checks differ on purpose: the label exists in the tree, because `labelShowing` ignores
  // visibility, but the player cannot see it.
  EXPECT_NO_THROW(labelShowing(table(), "Welcome to Endless Mode"));
  EXPECT_FALSE(shows("Welcome to Endless Mode"));
  // The buttons must be clearly off their normal size before the tap; at scale 1, a pulse that
  // stops in place could not be told from one that resets.
  const auto pulsing = [] { return std::abs(buttons().button(Kind::Ladder).scale() - 1) > 0.02f; };
  player().until(pulsing, "the buttons to pulse");
  std::array<float, SnakeLadder::kBetKinds.size()> scales{};
  // Taken right before the tap and compared exactly afterwards, so even a small step back towards
  // 1 would be noticed.
  std::ranges::transform(SnakeLadder::kBetKinds, scales.begin(),
                         [](Kind kind) { return buttons().button(kind).scale(); });
  tap(Kind::Ladder);
  for (std::size_t index = 0; const Kind kind : SnakeLadder::kBetKinds) {
    const engine::MenuItem& button = buttons().button(kind);
    EXPECT_FALSE(button.hasActions()) << index;
    EXPECT_EQ(button.scale(), scales[index++]);
  }

  echo(me(), "ladder", 500);
  // The second bet comes while the first explanation is still up, and both must then be seen.
  player().wait(1s);
  echo(me(), "goti", 200);
  player().see("LADDER EVENT HAPPENS", 1.5s);
  player().see("GOTI PITNA EVENT HAPPENS", 1.5s);
  player().wait(6s);
  EXPECT_FALSE(shows("GOTI PITNA EVENT HAPPENS")) << "the first slide takes the panel away";
}

TEST_F(Endless, AnyBiteEndsTheRoundAfterThePayouts) {
  open();
  // Ravi rolls 4 from 37 to 41 and is bitten down to 24. The local player is not the one bitten
  // and even wins bets, yet the round ends for her too.
  outcome(kRavi, 4, 41, snake(24) + endlessWins(me()));
  player().see(picture("gotipitna_bets_placed_amount"));
  // The payout is on the screen and the end must still be waiting for it.
  EXPECT_FALSE(shows("GAME OVER"));
  player().see("GAME OVER", 2s);
  EXPECT_TRUE(shows("Oops! The Snake Has Bitten") && shows(picture("snakebite_green")));
  for (const char* const text : {"GAME OVER", "Oops! The Snake Has Bitten"}) {
    EXPECT_TRUE(drawnUnder(text, "snakebite_snake")) << text;
  }
  const engine::Node& dim = *labelShowing(table(), "GAME OVER").parent();
  EXPECT_EQ(dim.position(), dim.parent()->size().centre());

  // The layer takes every touch beneath it; the chat button stands above it and still opens the phrases.
  EXPECT_EQ(dim.parent()->z(), 0);
  // The tap goes to the ladder button's place and must be swallowed by the layer, so no bet is
  // sent.
  tap(Kind::Ladder);
  EXPECT_THAT(wire.requests(kBet), IsEmpty());
  player().tap(picture("chat_button"));
  player().see("Well played!", 1s);
}

}  // namespace
}  // namespace board_test
