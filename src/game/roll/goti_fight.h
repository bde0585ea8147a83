#pragma once

#include <span>
#include <vector>

#include "engine/sprite.h"
#include "game/effects.h"
#include "protocol/table/roll_records.h"

namespace SnakeLadder {

class Player;
class Seats;
class Stage;

// Goti peetna: the mover has landed on other tokens. Copies of their profiles meet over the board, the mover's boxes
// the coins out of the others, and all fly home again.
class GotiFight : public engine::Node {
 public:
  // Without both a winner and a loser at the table there is no fight, and the money changes at once.
  static void animationFuncGotiPeetnaTransactMoney(Stage& stage, Seats& seats, Player* winner,
                                                   const VYN_Tasks::GotiPeetnaTransaction& detail, Done done);
  GotiFight(Stage& stage, std::int64_t gain, std::int64_t lossEach, Done done)
      : m_stage(stage), m_gain(gain), m_lossEach(lossEach), m_done(std::move(done)) {}

 private:
  struct Fighter {
    engine::Weak<Player> player;
    engine::Sprite* copy = nullptr;
    engine::Vec2 home;
  };

  void begin(Player& winner, std::span<Player* const> losers);
  Fighter callUp(Player& player, engine::Vec2 placeOnOverlay, float height);
  void punch();
  void flyHome();
  void finish();

  Stage& m_stage;
  std::int64_t m_gain;
  std::int64_t m_lossEach;
  Done m_done;
  engine::Sprite* m_overlay = nullptr;
  Fighter m_winner;
  std::vector<Fighter> m_losers;
};

}  // namespace SnakeLadder
