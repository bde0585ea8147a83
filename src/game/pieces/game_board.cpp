/*
 * Sets up the board and the strip under it as the latest instances of their kind; Sprite must
 * precede BoardGeometry among GameBoard's bases, because the geometry takes the picture's size.
 */
#include "game/pieces/game_board.h"

#include "game/look.h"

namespace SnakeLadder {

GameBoard::GameBoard(const std::string& file) : Sprite(file), BoardGeometry(size()) {
  m_instance = this;
  setGlobalZ(depth::kFrame);
  setTouchListener({.began = [this](const engine::Touch& touch) { return containsWorldPoint(touch.location); }});
}

GameBottom::GameBottom(const std::string& file) : Sprite(file) {
  m_instance = this;
  setGlobalZ(depth::kBottomStrip);
}

}  // namespace SnakeLadder
