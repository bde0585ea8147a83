#pragma once

#include "engine/node.h"

namespace engine {
class Sprite;
}

namespace betting {

// The dice in the middle of the betting panel's bottom strip, around the node's position. Each state replaces the one
// before.
class PanelDice : public engine::Node {
 public:
  PanelDice() { createEmptyDiceHolder(); }

  // The bar runs out at `end`; both times are seconds since 1970. On their own turn the player can roll, once.
  void showTurn(bool mine, double start, double end);
  // For a face that a dice does not have it stays at rest.
  void showRoll(int face);

 private:
  engine::Sprite& replaceHolder();
  // Gives the dice inside it.
  engine::Sprite& createEmptyDiceHolder();
};

}  // namespace betting
