/*
 * Lays a ladder's picture between two squares by pinning its bottom middle to the lower one and
 * turning it towards the upper. Each ladder works on its own copy of the geometry, so a later
 * change of the board's grid does not reach it.
 */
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

// The glow lies behind the picture, in the ladder's place, so it shows through the gaps between the rungs.
void Ladder::addGlowEffect(Color color, Seconds lit) {
  // The glow becomes a sibling, so the ladder must already have a parent.
  Sprite& glow =
      parent()->add(std::make_unique<Sprite>(texture()),
                    {.at = position(), .anchor = anchor(), .rotation = rotation(), .z = -1, .globalZ = globalZ()});
  glow.setColor(color);
  glow.setAdditive(true);
  // The glow is dark from 0.25 s to 0.33 s; with `lit` at 2 s it is gone after 2.33 s.
  glow.run(sequence(delay(0.25s), hide(), delay(kFlashTime - 0.25s), show(), delay(lit), removeSelf()));
}

}  // namespace SnakeLadder
