#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/model/table_state.h"
#include "protocol/table/game_mode.h"

namespace SnakeLadder {

class BetButtons;
class Stage;

// Explains the endless mode to a player who is new to it. The table model remembers which steps have been shown, so a
// board that is built again repeats none.
class Introduction {
 public:
  Introduction(Stage& stage, BetButtons& buttons) : m_stage(stage), m_buttons(buttons) {}

  void setIsFirstTimeInfiniteMode(const std::string& text) { m_isFirstTime = text == "true"; }
  // The welcome, and the finger that points at the bet buttons until one is tapped.
  void begin();
  void onBetButtonTapped();
  // The finger on the number board, until a square is tapped.
  void onNumberBoardOpened(engine::Node& numberBoard);
  void onSquareTapped();
  // What a kind of bet pays for, after the first one.
  void setTypeOfOnBoardingTutorial(InfinteModeBetType kind);

 private:
  using Step = bool OneTimeAnimations::*;

  bool isDue(Step step) const;
  // Whether it was due.
  bool take(Step step) const;
  void showWelcome();
  void createOnBoardingTutorial();

  Stage& m_stage;
  BetButtons& m_buttons;
  bool m_isFirstTime = false;
  engine::Weak<> m_buttonFinger;
  engine::Weak<> m_squareFinger;
  engine::Node* m_tutorial = nullptr;
  engine::Sprite* m_tutorialIcon = nullptr;
  engine::Label* m_tutorialText = nullptr;
};

}  // namespace SnakeLadder
