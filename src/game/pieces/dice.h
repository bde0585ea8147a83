#pragma once

#include "engine/label.h"
#include "engine/menu.h"
#include "game/pieces/piece.h"

namespace SnakeLadder {

// A plain dice button that shows its number as a digit.
class Dice : public engine::MenuItem, public SinglePiece<Dice> {
 public:
  explicit Dice(const std::string& file)
      : MenuItem(file, ""),
        m_number(add(std::make_unique<engine::Label>("", engine::Label::kSystemFont, 25), {.at = centre()})) {
    m_instance = this;
  }

  void setNumber(int number) { m_number.setString(std::to_string(number)); }

 private:
  engine::Label& m_number;
};

}  // namespace SnakeLadder
