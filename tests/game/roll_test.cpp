// What the board makes of a roll's outcome.

#include "base/clock.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "screens/main_menu_scene.h"
#include "tests/game/board_test.h"
#include "ui/style.h"

namespace board_test {
namespace {

using engine::Seconds;

// Drives whole rolls through the board. A test opens a table, mostly calls turn() so that there is
// a dice panel, sends an outcome, and then either watches single steps or calls finishRoll() and
// compares the figures on show with the model's.
class Roll : public BoardTest {
 protected:
  // Meena and Kiran share square 32, where ladder(32) ends, so the local player's climb leads to
  // an occupied square.
  std::string fourSeats(int mine) const {
    return seatOn(me(), 1, mine, bets()) + seatOn(kRavi, 2, 48) + seatOn(kMeena, 3, 32) + seatOn(kKiran, 4, 32);
  }
  // Every step of the chain has something to show.
  void rollEverything(const std::string& mover) {
    // The face is shown on the turn's panel; without this call the chain would lose its first
    // step.
    turn(mover);
    outcome(mover, 4, 7,
            jackpot({me(), kRavi}, "444") + betWinners({kRavi, mover}) + ladder(32) + fight(mover, {kMeena, kKiran}) +
                endlessWins(mover) + el("leader", mover));
  }
  double secondsUntil(const std::function<bool()>& condition) {
    // The result is the wait from this call, not from the start of the roll, so successive calls
    // measure successive gaps.
    const auto start = base::Clock::now();
    player().until(condition);
    return Seconds(base::Clock::now() - start).count();
  }
  // Looks less often than the driver does, since the steps are long.
  void reach(const char* sign) {
    // At most 200 looks 0.15 s apart, which is 30 s of play; the last look, without waiting,
    // settles whether the sign is there.
    for (int look = 0; look < 200 && !shows(picture(sign)); ++look) player().wait(0.15s);
    player().see(picture(sign), 0s);
  }
  static bool wasHeard(const std::string& sound) {
    return std::ranges::any_of(engine::audio::status().recentEffects,
                               [&](const auto& effect) { return effect.file.find(sound) != std::string::npos; });
  }
};

TEST_F(Roll, TheFaceComesFirstAndThenTheTokenWalksSquareBySquare) {
  openClassic(fourSeats(8));
  turn(me());
  outcome(me(), 4, 12);
  player().see(picture("Numbers_Coins_4_10"), 1.5s);
  EXPECT_TRUE(standsOn(me(), 8));
  // The difference is the 1.3 s for which the panel stays after the face has come up.
  EXPECT_NEAR(secondsUntil([] { return !shows(picture("dice_overlay")); }), 2.6 - 1.3, 0.1);
  // Each wait starts where the last one ended, so the tolerance holds for every step by itself and
  // the token has to touch each square on its way.
  for (const int square : {9, 10, 11, 12}) {
    EXPECT_NEAR(secondsUntil([&] { return standsOn(me(), square); }), 0.25, 0.02) << square;
  }
}

TEST_F(Roll, ALadderPaysFromThePotAndASnakeIntoIt) {
  openClassic(fourSeats(3));
  outcome(me(), 4, 7, ladder(32));
  player().see(picture("ladder_climb_Blue"));
  EXPECT_TRUE(wasHeard("ladder"));
  // The coins fly and the label rises while the pot still reads 2,000. Only the finished roll
  // shows 2,000 - 100 = 1,900 and 5,000 + 100 = 5,100.
  player().until([] { return countShown("coins.png") == 6; });
  player().see("+100");
  EXPECT_TRUE(shows("2,000")) << "the money changes after the label has risen";
  finishRoll();
  EXPECT_TRUE(shows("5,100") && shows("1,900"));
  EXPECT_EQ(shell().getMoney(), "5100");

  // Ravi walks from 48 by 4 to 52 and slides to 16. His loss must leave the local player's wallet
  // at 5100.
  outcome(kRavi, 4, 52, snake(16));
  player().see(picture("poof"));
  EXPECT_TRUE(wasHeard("snake"));
  player().until([] { return table().stage().pot().rotation() != 0; }, "the pot to wobble");
  player().see("-150");
  finishRoll();
  EXPECT_TRUE(standsOn(kRavi, 16));
  // The wobble turns the pot, so it has to come back to exactly 0 or the pot would stay crooked.
  EXPECT_EQ(table().stage().pot().rotation(), 0);
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
  EXPECT_EQ(shell().getMoney(), "5100");
}

// The board from the bottom up while a token climbs and while it fights: the ladder's glow lies behind the ladder, in
// its place and under the snakes and tokens; the trail lies over the token; the fighters' copies over their coins and
// the sparks of the fight.
TEST_F(Roll, TheClimbAndTheFightDrawEachPartInItsLayer) {
  openClassic(fourSeats(3));
  outcome(me(), 4, 7, ladder(32));
  player().see(picture("ladder_climb_Blue"));
  std::vector<engine::Rect> ladder;
  for (const host::ShownNode& node : host::shownNodes()) {
    // The dot after the 1 keeps a name such as ingame_ladder_10 from matching.
    if (node.picture.find("ingame_ladder_1.") != std::string::npos) ladder.push_back(node.bounds);
  }
  ASSERT_EQ(ladder.size(), 2u) << "the ladder and its glow";
  EXPECT_EQ(ladder.front(), ladder.back());
  const std::pair<const char*, const char*> climb[] = {
      {"ingame_ladder_1.", ".c3b"}, {"ingame_ladder_1.", "_goti.png"}, {"blue_goti", "ladder_climb_Blue"}};
  for (const auto& [under, over] : climb) EXPECT_TRUE(drawnUnder(under, over)) << under << " under " << over;
  finishRoll();

  outcome(me(), 4, 7, fight(me(), {kRavi, kMeena, kKiran}));
  player().until([] { return countShown("coins.png") > 0; }, "the first coin");
  for (const char* const under : {"coins.png", "goti pitna"}) {
    EXPECT_TRUE(drawnUnder(under, "ingame_profile_")) << under;
  }
  finishRoll();
}

// What rises from a seat rises straight above it, though the outer seats stand close to the sides of the screen, and
// the money on its plate keeps its size.
TEST_F(Roll, MoneyAndWinsRiseStraightAboveTheirSeat) {
  // Compares world positions, which stay comparable whatever parents the badge and the profile
  // have, and hands the badge back for measuring.
  const auto risesAbove = [this](const std::string& sign, const std::string& id) {
    const host::ShownNode badge = player().see(picture(sign));
    EXPECT_NEAR(badge.bounds.centre().x, token(id).getPlayerProfile().worldPosition().x, 1) << sign;
    return badge;
  };
  for (const std::string& mover : {me(), std::string(kKiran)}) {
    SCOPED_TRACE(mover);
    openEndless(fourSeats(3));
    outcome(mover, 4, 7, ladder(32) + endlessWins(mover));
    const host::ShownNode plate = risesAbove("addMoneyBg", mover);
    const host::ShownNode money = player().see("+100", 0s);
    // The width of the text at its own size 40. A scale shared by text and plate cancels out in
    // the two ratios below, so they differ as soon as the text alone is squeezed.
    const float natural = engine::Label("+100", ui::font::kMain, 40).width();
    EXPECT_NEAR(money.bounds.size.width / plate.bounds.size.width, natural / engine::pictureSize(plate.picture).width,
                0.01);
    risesAbove("numberbets_bets_placed_amount", mover);
    finishRoll();
  }
}

// The winning square is lit where the board's frame holds it, with its number at full size; the coins start there.
TEST_F(Roll, ANumberWinShowsItsSquareWithItsNumber) {
  openEndless(fourSeats(3));
  outcome(me(), 4, 7, endlessWins(me()));
  player().see(picture("newbettingboard_selection"));
  const engine::Label& number = labelShowing(table(), "37");
  const engine::Node& highlight = *number.parent();
  EXPECT_EQ(placement(number), placed(50, highlight.size().centre(), {0.5, 0.5}));
  EXPECT_EQ(number.color(), engine::Color(0, 0, 0));
  const SnakeLadder::Stage& stage = table().stage();
  // Square 37 is in the fourth row, which runs leftwards from 31 to 40, so it is fourth from the
  // left. Its corner goes from the frame's space through the world's into the table's, and half
  // the highlight's size leads on to the middle.
  const engine::Vec2 start = stage.frame().toWorld(stage.board().calculateAxis(37)) + engine::Vec2{15, 15};
  const engine::Vec2 middle = table().toLocal(start) + engine::Vec2{0, 5} + highlight.size().centre();
  EXPECT_EQ(highlight.position(), middle);
}

// The winners' frames stand side by side at half the screen's height and grow to twice their size; four of them grow
// to one and a half times.
TEST_F(Roll, JackpotWinnersStandAtHalfTheHeightAtTheirFullSize) {
  openClassic(fourSeats(3));
  const float frameHeight = engine::pictureSize("ingame_assests/VynLorba_ingame_profile_blue.png").height;
  const std::pair<std::vector<std::string>, float> cases[] = {{{me(), kRavi}, 2.f},
                                                              {{me(), kRavi, kMeena, kKiran}, 1.5f}};
  for (const auto& [winners, scale] : cases) {
    SCOPED_TRACE(winners.size());
    const auto frames = [&] {
      std::vector<engine::Rect> found;
      for (const host::ShownNode& node : host::shownNodes()) {
        // The seats' own frames match the same name. The limit of 1.2 times the natural height
        // leaves them out, and a winner counts only once it has outgrown it.
        if (node.picture.find("ingame_profile_") != std::string::npos && node.bounds.size.height > frameHeight * 1.2f) {
          found.push_back(node.bounds);
        }
      }
      std::ranges::sort(found, {}, [](const engine::Rect& frame) { return frame.left(); });
      return found;
    };
    const auto grown = [&] {
      const auto shown = frames();
      return shown.size() == winners.size() && std::ranges::all_of(shown, [&](const engine::Rect& frame) {
               return std::abs(frame.size.height - frameHeight * scale) < 0.5f;
             });
    };
    outcome(me(), 4, 7, jackpot(winners, "444"));
    player().until(grown, "the winners at their full size");
    // The frames grow for 0.3 s and then stand for 1.8 s: on the way to a larger size they would pass this one.
    player().wait(0.5s);
    EXPECT_TRUE(grown()) << "still growing, or not at their full size";
    const auto shown = frames();
    for (std::size_t index = 0; index < shown.size(); ++index) {
      // The width is cut into one more part than there are winners: two stand at 1/3 and 2/3, four
      // at 1/5, 2/5, 3/5 and 4/5.
      EXPECT_NEAR(shown[index].centre().x, table().width() * (index + 1) / (winners.size() + 1), 1) << index;
      EXPECT_NEAR(shown[index].centre().y, table().height() / 2, 1) << index;
    }
    finishRoll();
  }
}

TEST_F(Roll, TheStepsComeInOrderAndLeaveNothingBehind) {
  openEndless(fourSeats(3));
  // This roll names the leader before the nodes are counted. Otherwise the crown that comes with
  // the big roll would look like something left behind.
  outcome(me(), 1, 3, el("leader", me()));
  finishRoll();
  const int nodes = host::countNodes();

  rollEverything(me());
  // Each sign is sought only after the one before it was found, so a step that came too early may
  // be over by then and fail the test.
  for (const char* sign :
       {"Numbers_Coins", "Jackpot_text", "BetDiceBlastBack", "ladder_climb", "boxingHand",
        "numberbets_bets_placed_amount", "ladderbets_bets_placed_amount", "gotipitna_bets_placed_amount"}) {
    reach(sign);
  }
  finishRoll();
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
  EXPECT_EQ(countShown("ingame_profile_"), 4);
  EXPECT_EQ(host::countNodes(), nodes);
}

TEST_F(Roll, AThirdSixIsCrossedOutAndCancelled) {
  openClassic(fourSeats(8));
  turn(me());
  outcome(me(), 6, 8, el("sixcount", 3) + el("turn_cancel", "No move"));
  EXPECT_EQ(countShown("DiceCross"), 2);
  player().wait(1s);
  EXPECT_EQ(countShown("DiceCross"), 3);
  player().see(picture("threeTimes6Oops"), 3s);
  player().see("No move", 1s);
  EXPECT_TRUE(standsOn(me(), 8));
}

TEST_F(Roll, OnASixTheBetsCutGoesToTheStripAndNoWinnerIsPaid) {
  openClassic(fourSeats(8));
  outcome(me(), 6, 14, betWinners({kRavi}));
  player().see("-80");
  finishRoll();
  // The cut of 80 leaves the pot, 2,000 - 80 = 1,920, but Ravi stays at 5,000 although the outcome
  // names him as a winner.
  EXPECT_EQ(table().stage().pot().amount(), 1920);
  EXPECT_EQ(token(kRavi).getPlayerInfo().money, 5000);
  EXPECT_TRUE(standsOn(me(), 14));
}

TEST_F(Roll, OnlyTheEndlessModeWalksOnPastTheLastSquare) {
  openClassic(fourSeats(98));
  outcome(me(), 5, 3);
  finishRoll();
  EXPECT_TRUE(standsOn(me(), 98));

  openEndless(fourSeats(98));
  outcome(me(), 5, 3);
  // The way is 99, 100, 1, 2, 3, five steps of 0.25 s. No turn was opened, so no face delays the
  // walk.
  EXPECT_NEAR(secondsUntil([] { return standsOn(me(), 3); }), 5 * 0.25, 0.05);
}

TEST_F(Roll, WithoutAPanelOnlyTheFaceIsSkipped) {
  openClassic(fourSeats(3));
  outcome(me(), 4, 7, ladder(32) + el("turn_cancel", "Too late"));
  player().see("Too late", 1s);
  finishRoll();
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
}

TEST_F(Roll, APanelThatGoesDuringTheFaceLosesNeitherTheMoveNorTheNextDice) {
  openClassic(fourSeats(3));
  turn(kRavi);
  outcome(kRavi, 2, 50, ladder(89));
  // At 1.2 s the face is still in progress, and the next turn takes its panel away. Ravi's roll
  // has to reach 89 without it, and the new dice has to survive the end of that roll.
  player().wait(1.2s);
  turn(me());
  finishRoll();
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
  EXPECT_TRUE(shows(picture("tap_text")));

  turn(kRavi);
  outcome(kRavi, 2, 91, snake(51) + betWinners({me()}));
  leave(kRavi);
  finishRoll();
  EXPECT_EQ(figuresOnBoard(), figuresInModel());
}

TEST_F(Roll, OddOutcomesStillEndWithTheModelsFigures) {
  // No amounts are spelled out: whatever the model made of an odd outcome, the board has to show
  // the same in the end. Each case gets a new table, so none inherits the figures of the last.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a tail without a model", [&] { outcome(me(), 4, 7, snake(5)); }},
      {"a top without a ladder", [&] { outcome(me(), 4, 7, ladder(40)); }},
      {"no dice value", [&] { outcome(me(), 9, 7, betWinners({kRavi})); }},
      {"no such mover", [&] { outcome(kNobody, 4, 7, ladder(32) + fight(kNobody, {kMeena})); }},
      {"no such last winner",
       [&] {
         outcome(me(), 4, 7, betWinners({kRavi, kNobody}));
       }},
      {"no winner at all", [&] { outcome(me(), 4, 7, betWinners({kNobody}) + endlessWins(kNobody)); }},
      {"no such losers",
       [&] {
         outcome(me(), 4, 7, fight(me(), {kNobody, kMeena, kNobody}));
       }},
      {"no loser at all", [&] { outcome(me(), 4, 7, fight(me(), {})); }},
      {"too few dice for a jackpot",
       [&] {
         outcome(me(), 4, 7, jackpot({kNobody, kRavi}, "/9"));
       }},
  };
  for (const auto& [name, roll] : cases) {
    SCOPED_TRACE(name);
    openEndless(fourSeats(3));
    turn(me());
    roll();
    finishRoll();
    EXPECT_EQ(figuresOnBoard(), figuresInModel());
    EXPECT_EQ(countShown("ingame_profile_"), 4);
  }
}

TEST_F(Roll, ASquareOffTheBoardMovesNoToken) {
  openEndless(fourSeats(3));
  // One past the last square, one below the first, and one too large for 32 bits. The common
  // suffix gives the values one type, without which the braced list would not compile.
  for (const long long square : {101LL, -5LL, 99'999'999'999LL}) {
    outcome(me(), 4, square, el("ladderclimb_detail", el("newposition", square)));
    finishRoll();
    EXPECT_TRUE(standsOn(me(), 3)) << square;
  }
}

// Each case interrupts the roll in the middle of every step in turn.
class InterruptedRoll : public Roll {
 protected:
  // Ravi starts on 3 like the local player, so a roll of 4 to square 7 fits whichever of them is
  // the mover. Every sign gets a new table, since the interruption spoils the last one.
  void duringEachStep(const std::string& mover, const std::function<void()>& interrupt) {
    for (const char* sign : {"Numbers_Coins", "Jackpot_text", "coins.png", "ladder_climb", "boxingHand", "selection",
                             "ladderbets_bets_placed_amount"}) {
      SCOPED_TRACE(sign);
      openEndless(seatOn(me(), 1, 3, bets()) + seatOn(kRavi, 2, 3) + seatOn(kMeena, 3, 32) + seatOn(kKiran, 4, 32));
      rollEverything(mover);
      answerEverything();
      reach(sign);
      interrupt();
    }
  }
  // The wallet is noted first and read again after 3 s, which gives a leftover step of the dropped
  // roll time to show itself in the money, the figures or isRolling().
  void expectAFreshBoard() {
    answerEverything();
    const std::string wallet = shell().getMoney();
    player().wait(3s);
    EXPECT_TRUE(GamePlay::getInstance().isTableJoined());
    EXPECT_FALSE(isRolling());
    EXPECT_EQ(figuresOnBoard(), figuresInModel());
    EXPECT_EQ(shell().getMoney(), wallet);
  }
};

TEST_F(InterruptedRoll, EndsWithANewSnapshot) {
  duringEachStep(me(), [&] {
    openClassic(fourSeats(20));
    expectAFreshBoard();
  });
}

TEST_F(InterruptedRoll, EndsWithATripToTheBackground) {
  duringEachStep(me(), [&] {
    player().background();
    player().foreground();
    expectAFreshBoard();
  });
}

TEST_F(InterruptedRoll, EndsWhenThePlayerQuits) {
  duringEachStep(me(), [&] {
    player().back();
    player().wait(0.6s);
    player().tap(picture("popup_accept_button"));
    player().until(isOn<MainMenuScene>, "the main menu", 1s);
    EXPECT_EQ(GamePlay::getInstance().layer(), nullptr);
    answerEverything();
  });
}

TEST_F(InterruptedRoll, GoesOnWhenANewcomerTakesTheMoversPlace) {
  duringEachStep(kRavi, [&] {
    leave(kRavi);
    // The seat changes hands while its last holder's roll is running. This roll is not dropped: it
    // has to finish with four seats on show.
    fromTable("vyn:iq:updateseat", seatOn(kNobody, 2, 0));
    answerEverything();
    finishRoll();
    EXPECT_EQ(figuresOnBoard(), figuresInModel());
    EXPECT_EQ(countShown("ingame_profile_"), 4);
  });
}

}  // namespace
}  // namespace board_test
