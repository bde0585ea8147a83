#include "game/pieces/ladder.h"

#include <algorithm>

#include "engine/actions.h"
#include "game/look.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

std::unique_ptr<Ladder> Ladder::create(const std::string& file, const BoardGeometry& board) {
  return Texture::load(file) ? std::make_unique<Ladder>(file, board) : nullptr;
}

Ladder::Ladder(const std::string& file, const BoardGeometry& board) : Sprite(file), m_board(board) {
  setGlobalZ(depth::kLadders);
}

void Ladder::setPosition(SnakeLadder::position ends) {
  m_ends = {std::min(ends.from, ends.to), std::max(ends.from, ends.to)};
  apply({.at = getLadderStartVector(), .anchor = anchor::kBottom, .rotation = m_board.getAngleForRotation(m_ends)});
}

void Ladder::addGlowEffect(Color color, Seconds lit) {
  Sprite& glow = add(std::make_unique<Sprite>(texture()), {.at = centre()});
  glow.setColor(color);
  glow.setAdditive(true);
  glow.run(sequence(delay(0.25s), hide(), delay(kFlashTime - 0.25s), show(), delay(lit), removeSelf()));
}

}  // namespace SnakeLadder
