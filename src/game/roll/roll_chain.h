#pragma once

#include "game/effects.h"
#include "protocol/table/game_mode.h"
#include "protocol/table/roll_records.h"

namespace SnakeLadder {

class GameLayer;
class Player;

// The steps in which a roll is shown, in their order.
enum class INGameEvents {
  DiceFace = 10,
  Jackpot,
  DiceBets,
  Walk,
  LadderOrSnake,
  GotiPeetna,
  NumberBets,
  LadderBets,
  GotiBets,
  Finish,
};

// Shows one roll, step by step; a step with nothing to show passes on at once. It is a child of the game layer from the
// dice face to the finish, so a board that goes takes its unfinished rolls along.
//
// Players come and go while it runs: each step looks them up anew, and none waits on a player's own nodes.
class RollChain : public engine::Node {
 public:
  static void start(GameLayer& table, VYN_Tasks::DiceNumberReceivedStruct roll);
  RollChain(GameLayer& table, VYN_Tasks::DiceNumberReceivedStruct roll) : m_table(table), m_roll(std::move(roll)) {}

 private:
  void animateOnDiceNumberReceived(INGameEvents step);
  // Starts the step after the current one.
  Done next();
  // Null if the player is not here.
  Player* mover() const;
  void moveToken(Player& token, const engine::Action& move, Done done);

  void animateDice();
  void makeJackpotTransactions();
  void makeBiddingTransactions();
  void onDiceNumberReceived();
  void makeSnakeLadderTransaction();
  engine::Action moveOnLadder(Player& token, int top) const;
  static engine::Action moveOnSnake(Player& token, int tail);
  void makeGotiPeetnaTransaction();
  void makeInfiniteNumberBetsTransaction();
  void makeInfiniteLadderBetsTransaction() { payEndlessBets(InfinteModeBetType::Ladder); }
  void makeInfiniteGotiPeetnaBetsTransaction() { payEndlessBets(InfinteModeBetType::Goti); }
  void payEndlessBets(InfinteModeBetType kind);
  void finish();

  GameLayer& m_table;
  const VYN_Tasks::DiceNumberReceivedStruct m_roll;
  INGameEvents m_step = INGameEvents::DiceFace;
};

}  // namespace SnakeLadder
