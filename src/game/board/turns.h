#pragma once

#include <string>

#include "game/board/turn_panel.h"

namespace SnakeLadder {

class EndlessControls;
class Seats;
class Stage;

// Shows whose turn it is. There is at most one turn panel.
class Turns {
 public:
  Turns(Stage& stage, Seats& seats, EndlessControls& endless) : m_stage(stage), m_seats(seats), m_endless(endless) {}

  // A turn that is only resumed, with the board, is not animated and costs nothing.
  void onPlayerTurnReceived(const VYN_Tasks::TurnReceivedStruct& turn, bool animate);
  // Shows the roll on the turn's panel. Without a panel that is free for it, `done` is called at once.
  void showRoll(int value, int sixCount, Done done);
  void closePanel();
  void updateAvatarForID(const std::string& playerId);

 private:
  void chargeEveryone(std::int64_t charge);

  Stage& m_stage;
  Seats& m_seats;
  EndlessControls& m_endless;
  engine::Weak<TurnPanel> m_panel;
};

}  // namespace SnakeLadder
