#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/effects.h"
#include "protocol/table/game_mode.h"
#include "protocol/table/roll_records.h"

namespace SnakeLadder {

class BetButtons;
class Player;
class Seats;
class Stage;

// Pays the endless mode's bets: coins fly from the bet's square or button to each winner.
class EndlessPayouts {
 public:
  EndlessPayouts(Stage& stage, Seats& seats, BetButtons& buttons)
      : m_stage(stage), m_seats(seats), m_buttons(buttons) {}

  // All the wins of one kind at once; `done` comes with the last coin, or at once if no winner is here.
  void pay(InfinteModeBetType kind, const VYN_Tasks::InfiniteMode_BetWinStruc& wins, const Done& done);

 private:
  struct Win {
    engine::Weak<Player> player;
    InfinteModeBetType kind;
    std::int64_t amount = 0;
    int square = 0;
  };

  std::vector<Win> winsOf(InfinteModeBetType kind, const VYN_Tasks::InfiniteMode_BetWinStruc& wins) const;
  // One win's flight.
  void animationFuncInfiniteNumberBetMoneyTransaction(const Win& win, const Done& done);
  void animationFuncInfiniteLadderBetMoneyTransaction(const Win& win, const Done& done) { payFromButton(win, done); }
  void animationFuncInfiniteGotiPeetnaMoneyTransaction(const Win& win, const Done& done) { payFromButton(win, done); }
  void payFromButton(const Win& win, const Done& done);
  void sendCoins(const Win& win, engine::Vec2 from, engine::Node& source,
                 const std::function<void(int coin)>& onArrival);
  void animationFuncInfiniteModeBetWins(const Win& win);

  Stage& m_stage;
  Seats& m_seats;
  BetButtons& m_buttons;
};

}  // namespace SnakeLadder
