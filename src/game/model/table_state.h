#pragma once

namespace SnakeLadder {

enum class VYNGameState {
  WaitingForPlayers = 0,
  Starting = 1,
  Running = 2,
  BettingWindow = 3,
  MyTurn = 4,
  OthersTurn = 5,
  Rematch = 6,
  Destroyed = 7,
};

// A token's colour: its seat's "playercolor", 1 to 4, plus 9.
enum class playerColor { Blue = 10, Green = 11, Red = 12, Yellow = 13 };

// The steps of the endless mode's introduction that are still to be shown. The board clears each as it shows it.
struct OneTimeAnimations {
  bool welcome = true;
  bool betButtonsHint = true;
  bool numberBoardHint = true;
  bool gotiTutorial = true;
  bool ladderTutorial = true;
  bool numberTutorial = true;
};

}  // namespace SnakeLadder
