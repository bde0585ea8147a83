#pragma once

// The money that a roll moves into and out of the pot. Amounts are read before these return.

#include "game/effects.h"
#include "protocol/table/roll_records.h"

namespace SnakeLadder {

class BiddingPanel;
class Player;
class Seats;
class Stage;

// Pays those who bet on the rolled number. On a six the pot's share flies to the strip's six instead.
void payDiceBets(Stage& stage, Seats& seats, BiddingPanel& strip, const VYN_Tasks::DiceNumberReceivedStruct& roll,
                 const Done& done);

// Without a mover only the pot changes, at once.
void animationFuncLadderClimbTransactMoney(Stage& stage, Player* mover, const VYN_Tasks::LadderClimbTransaction& climb,
                                           const Done& done);
void animationFuncSnakeBiteTransactMoney(Stage& stage, Player* mover, const VYN_Tasks::SnakeBiteTransaction& bite,
                                         const Done& done);

}  // namespace SnakeLadder
