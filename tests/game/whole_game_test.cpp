// Whole games against the practice server's bots.

#include "tests/game/board_test.h"

namespace board_test {
namespace {

using SnakeLadder::GameMode;

class WholeGame : public support::GameTest {
 protected:
  void playAndCompareAfterEachRoll(GameMode mode) {
    logInAsGuest();
    joinTable(mode);
    player().until([] { return GamePlay::getInstance().isTableJoined(); }, "the board");

    int rolls = 0;
    while (awaitRoll()) {
      player().until([] { return !isPlaying() || !isRolling(); }, "the end of the roll");
      // The last coins of a roll may land after it has ended, and the next turn's charge follows them.
      player().until([] { return figuresOnBoard() == figuresInModel(); },
                     "the board to show, after roll " + std::to_string(++rolls) + ",\n" + figuresInModel(), 2s);
    }
    EXPECT_GT(rolls, 10);
  }

 private:
  static bool isPlaying() { return GamePlay::getInstance().isTableJoined(); }
  static bool isRolling() { return GamePlay::getInstance().layer()->child<SnakeLadder::RollChain>() != nullptr; }

  // Rolls, and bets, when the turn is the player's. False when the game is over.
  bool awaitRoll() {
    for (; isPlaying() && !isRolling(); player().wait(0.2s)) {
      for (const char* control : {"tap_text", "ingame_dice3.png"}) {
        if (shows(picture(control))) player().tap(picture(control));
      }
    }
    return isPlaying();
  }
};

TEST_F(WholeGame, TheClassicBoardAgreesWithTheModelAfterEachRoll) { playAndCompareAfterEachRoll(GameMode::Classic); }

TEST_F(WholeGame, TheEndlessBoardAgreesWithTheModelAfterEachRoll) { playAndCompareAfterEachRoll(GameMode::Infinite); }

}  // namespace
}  // namespace board_test
