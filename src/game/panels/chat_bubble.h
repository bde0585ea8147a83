#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/pieces/board_geometry.h"

namespace SnakeLadder {

// A speech bubble for a token on the board.
class ChatBubble : public engine::NinePatch {
 public:
  explicit ChatBubble(const BoardGeometry& board);

  void setChatMessage(const std::string& text, int square);
  // Points away from the nearer side of the board, so that it stays on it.
  void flipBubbleAccordingToPlayerPosition(int square);

 private:
  BoardGeometry m_board;
  engine::Label& m_label;
};

}  // namespace SnakeLadder
