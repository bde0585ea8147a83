#pragma once

#include <vector>

#include "engine/sprite.h"
#include "game/pieces/board_geometry.h"
#include "game/pieces/piece.h"

namespace VYN_Tasks {
struct PlayerInfoStruct;
}

namespace SnakeLadder {

// The grid. Ladders, snakes and tokens are its children, and no touch passes through it.
class GameBoard : public engine::Sprite, public BoardGeometry, public SinglePiece<GameBoard> {
 public:
  explicit GameBoard(const std::string& file);

  // The board cannot be hidden.
  void setVisible(bool) override {}

  // The picture is all there is to set up, and the server alone knows where ladders and snakes lead.
  void initBoard() {}
  void setBaseLayer() {}
  void setLadderPoints() {}
  void setSnakePoints() {}
  void show() {}
};

// The strip under the board, which carries the pot and the profiles.
class GameBottom : public engine::Sprite, public SinglePiece<GameBottom> {
 public:
  explicit GameBottom(const std::string& file);

  void setPlayerWithInfo(const std::vector<VYN_Tasks::PlayerInfoStruct>&) {}
};

}  // namespace SnakeLadder
