#pragma once

#include "engine/layer.h"
#include "game/effects.h"
#include "protocol/table/roll_records.h"

namespace SnakeLadder {

class Player;
class Seats;
class Stage;

// The celebration over the whole board. It pays the winners from the pot, and removes itself before it calls `done`.
class JackpotScreen : public engine::Layer {
 public:
  static void animationFuncShowJackpot(Stage& stage, Seats& seats, VYN_Tasks::JackpotTransaction jackpot, Done done);
  JackpotScreen(Stage& stage, Seats& seats, VYN_Tasks::JackpotTransaction jackpot, Done done);

 private:
  void showSign();
  void showStars(const char* file, engine::Vec2 leftFrom, engine::Vec2 rightFrom, engine::Vec2 leftTo);
  void showDiceRow();
  void showWinners();
  void showWinner(Player& winner, float x, float scale);
  void showPot();

  Stage& m_stage;
  Seats& m_seats;
  VYN_Tasks::JackpotTransaction m_jackpot;
  Done m_done;
};

}  // namespace SnakeLadder
