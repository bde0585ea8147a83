/*
 * Places a model on the board and plays two ranges of its frames, at 24 per second, as idle and
 * bite. The idle action repeats without end, while the bite ends by itself and so can be followed
 * by other steps.
 */
#include "game/pieces/snake.h"

#include "engine/actions.h"
#include "game/look.h"

namespace SnakeLadder {
namespace {

constexpr float kFramesPerSecond = 24;
constexpr float kPointsPerModelUnit = 110;

}  // namespace

std::unique_ptr<Snake> Snake::create(const SnakeModel& model, const BoardGeometry& board) {
  auto snake = std::make_unique<Snake>(model, board);
  // Loading happens in the constructor, so a failure shows only now, and the failed object is
  // destroyed on return.
  return snake->isLoaded() ? std::move(snake) : nullptr;
}

Snake::Snake(const SnakeModel& model, const BoardGeometry& board) : ModelSprite(model.file), m_model(model) {
  setName(model.file);
  apply({.at = board.calculateAxisForSnake(model.ends.to),
         .scale = kPointsPerModelUnit,
         .globalZ = depth::kSnakes + model.depth});
}

engine::Action Snake::getIdleAnimation() const {
  return engine::actions::forever(playFrames(m_model.idle.first, m_model.idle.last, kFramesPerSecond));
}

engine::Action Snake::startSnakeBiteAnimation() const {
  return playFrames(m_model.bite.first, m_model.bite.last, kFramesPerSecond);
}

}  // namespace SnakeLadder
