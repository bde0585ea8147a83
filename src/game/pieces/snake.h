#pragma once

#include "engine/model_sprite.h"
#include "game/pieces/board_geometry.h"

namespace SnakeLadder {

struct SnakeModel {
  struct Frames {
    int first;
    int last;
  };

  const char* file;
  position ends;  // From the head to the tail.
  float depth;    // Among the snakes.
  Frames idle;
  Frames bite;
};

// A swaying snake, whose model has its origin on the tail's square.
class Snake : public engine::ModelSprite {
 public:
  // Null if the model cannot be loaded.
  static std::unique_ptr<Snake> create(const SnakeModel& model, const BoardGeometry& board);
  Snake(const SnakeModel& model, const BoardGeometry& board);

  void startIdleAnimation() { run(getIdleAnimation()); }
  engine::Action getIdleAnimation() const;
  // For the caller to run.
  engine::Action startSnakeBiteAnimation() const;

 private:
  SnakeModel m_model;
};

}  // namespace SnakeLadder
