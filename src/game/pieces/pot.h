#pragma once

#include <cstdint>

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/pieces/piece.h"
#include "protocol/table/game_mode.h"

namespace SnakeLadder {

// The pot with its amount, which the endless mode does not show.
class Pot : public engine::Sprite, public SinglePiece<Pot> {
 public:
  using SinglePiece::create;
  Pot(const std::string& file, GameMode mode);

  std::int64_t amount() const { return m_amount; }
  void setInitailAmountInPot(std::int64_t amount);
  void AddAmountInPot(std::int64_t amount);
  void SubtractAmountInpot(std::int64_t amount);
  void hidePotAmount() { m_label.setVisible(false); }

  // Where coins leave and land, in the world.
  engine::Vec2 mouth() const { return parent()->toWorld(position() + engine::Vec2{0, height()}); }
  void startWobbling();
  void stopWobbling();

 private:
  void updateValueOnPot();

  engine::Label& m_label;
  std::int64_t m_amount = 0;
};

}  // namespace SnakeLadder
