#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/pieces/game_board.h"
#include "game/pieces/ladder.h"
#include "game/pieces/pot.h"

namespace SnakeLadder {

// The furniture of a table, which stays for as long as the game layer does. It is set up in the order of the
// declarations.
class Stage {
 public:
  explicit Stage(engine::Node& layer) : m_layer(layer) {}

  void setGameMode(GameMode mode) { m_mode = mode; }
  void setGameBoardBorderWithFileName(const std::string& file);
  void setGameBoardWithFileName(const std::string& file);
  void setGameBottomWithImage(const std::string& file);
  void setGameBoardDimension(dimension grid) { m_board->setBoardDimension(grid); }
  void setPotWithImage(const std::string& file);
  // `pictures` is the start of their names; the ladders are numbered from 1.
  void setLadders(std::span<const position> ladders, const std::string& pictures);
  // Only for the record: the models lie where they were made to lie, and the server decides every bite.
  void setSnakePoints(std::span<const position> snakes) { m_snakePoints.assign(snakes.begin(), snakes.end()); }
  void createSnakes();
  void setPotAmount(const std::string& amount);
  // The dice comes with each turn's panel, and the lights run on a timer of their own.
  void createDice() {}
  void updateBorderLights(engine::Seconds) {}

  GameMode mode() const { return m_mode; }
  bool isEndless() const { return m_mode == GameMode::Infinite; }
  engine::Node& layer() const { return m_layer; }
  engine::Node& frame() const { return *m_frame; }
  GameBoard& board() const { return *m_board; }
  GameBottom& bottom() const { return *m_bottom; }
  Pot& pot() const { return *m_pot; }
  // Null if no ladder ends there.
  Ladder* ladderTo(int square) const;

  // Slides the frame to where that much is free above it, and back at once.
  void makeRoomAboveFrame(int room, engine::Seconds duration);
  void putFrameBack();

 private:
  engine::Vec2 frameHome() const { return m_layer.centre() + engine::Vec2{0, 15}; }

  engine::Node& m_layer;
  GameMode m_mode = GameMode::Classic;
  engine::Node* m_frame = nullptr;
  GameBoard* m_board = nullptr;
  GameBottom* m_bottom = nullptr;
  Pot* m_pot = nullptr;
  std::vector<Ladder*> m_ladders;
  std::vector<position> m_snakePoints;
};

}  // namespace SnakeLadder
