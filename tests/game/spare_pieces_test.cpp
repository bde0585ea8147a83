// The pieces that the board has in store but does not use.

#include "engine/progress_timer.h"
#include "game/panels/chat_bubble.h"
#include "game/panels/in_game_notification.h"
#include "game/pieces/dice.h"
#include "game/pieces/player_info.h"
#include "tests/game/board_test.h"

namespace board_test {
namespace {

using namespace SnakeLadder;

using SparePieces = BoardTest;

// The node count taken before the pieces appear is the measure of clearing up: 2 s later both are
// on show, and after 4.1 s the count has to be back, so neither may leave a node behind.
TEST_F(SparePieces, ShowTheirTextsAndClearUpAfterThemselves) {
  openClassic(seatOn(me(), 1, 8));
  const int nodes = host::countNodes();
  table().add(InGameNotification::create("Heads up")).showNotification();
  token(me()).getPlayerProfile().startTurnTimer(3, 10, 0);
  player().wait(2s);
  EXPECT_TRUE(shows("Heads up") && shows(host::picture("bluetimer")));
  player().wait(2.1s);
  EXPECT_EQ(host::countNodes(), nodes);

  table().add(Dice::create("ingame_assests/coins.png"), {.at = table().centre()});
  // The dice is reached through getInstance(), so it has to be created first.
  Dice::getInstance()->setNumber(4);
  EXPECT_EQ(player().see("4").text, "4");

  ChatBubble& bubble = table().add(std::make_unique<ChatBubble>(table().stage().board()));
  bubble.setChatMessage("A phrase that is far too long for one line of a bubble", 10);
  // The long phrase has to wrap, as the bubble may be 240 points wide at most; the negative scale
  // mirrors it.
  EXPECT_LE(bubble.width(), 4 * 60);
  EXPECT_EQ(bubble.scaleX(), -1);
}

}  // namespace
}  // namespace board_test
