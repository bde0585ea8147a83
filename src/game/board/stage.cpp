/*
 * Builds the table as a tree: the frame and the bottom strip hang on the layer, the board on the
 * frame, the pot on the bottom strip, and ladders and snakes on the board. The tree owns the nodes
 * and the members are plain pointers, so each parent must be set up before its children. Moving
 * the frame therefore carries the board and its pieces along.
 */
#include "game/board/stage.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/actions.h"
#include "game/effects.h"
#include "game/look.h"
#include "game/pieces/snake.h"
#include "services/log.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;

namespace {

// In each row the two squares are those in the file name, such as 99 and 12 in the first; change
// them together.
constexpr SnakeModel kSnakeModels[] = {
    {"snakes_3d/VYN_Snake_Zub_99_to_12.c3b", {99, 12}, 0.02f, {1, 30}, {31, 85}},
    {"snakes_3d/VYN_Snake_Zub_52_16.c3b", {52, 16}, 0.05f, {1, 40}, {41, 95}},
    {"snakes_3d/VYN_Snake_Zub_62 to 22.c3b", {62, 22}, 0.07f, {1, 25}, {26, 80}},
    {"snakes_3d/VYN_Snake_Zub_57_to_26.c3b", {57, 26}, 0.08f, {1, 44}, {45, 99}},
    {"snakes_3d/VYN_Snake_Zub_91_to_51.c3b", {91, 51}, 0.09f, {1, 40}, {41, 95}},
    {"snakes_3d/VYN_Snake_Zub_41_to_24.c3b", {41, 24}, 0.07f, {1, 40}, {41, 95}},
};

// Twenty points around the grid, in the frame.
std::vector<Vec2> frameLights(Size grid) {
  constexpr int kGaps = 5;
  constexpr Vec2 kGridCorner{15, 10};
  std::vector<Vec2> points;
  for (int row = 0; row <= kGaps; ++row) {
    for (int column = 0; column <= kGaps; ++column) {
      // Skips the inside of the 6 by 6 raster: 36 points less 16 leave the 20 on the edge.
      if (row % kGaps != 0 && column % kGaps != 0) continue;
      points.push_back(kGridCorner +
                       Vec2{std::trunc(grid.width / kGaps * column), std::trunc(grid.height / kGaps * row)});
    }
  }
  return points;
}

}  // namespace

void Stage::setGameBoardBorderWithFileName(const std::string& file) {
  m_frame = &ui::addSprite(m_layer, file, {.at = frameHome(), .globalZ = depth::kFrame});
  addBlinkingLights(
      *m_frame,
      {.timer = "scheluder1", .on = ui::picture::kLightOn, .off = ui::picture::kLightOff, .depth = depth::kLights},
      frameLights(pictureSize(picture::kGrid)));
}

void Stage::setGameBoardWithFileName(const std::string& file) {
  m_board = &m_frame->add(std::make_unique<GameBoard>(file), {.at = m_frame->centre() - Vec2{0, 2}});
}

void Stage::setGameBottomWithImage(const std::string& file) {
  m_bottom = &m_layer.add(std::make_unique<GameBottom>(file),
                          {.at = m_layer.point(0.5, 0), .anchor = anchor::kBottom, .z = order::kBottomStrip});
  for (const int side : {0, 1}) {
    // Side 0 stands on the top left corner and side 1 on the top right, each flush with its edge
    // because the anchor uses the same side.
    ui::addSprite(*m_bottom, picture::kCoveringLine,
                  {.at = m_bottom->point(side, 1), .anchor = {side, 0}, .globalZ = depth::kBottomStrip});
  }
}

void Stage::setPotWithImage(const std::string& file) {
  Sprite& holder =
      ui::addSprite(*m_bottom, ui::picture::kPotStand, {.anchor = anchor::kTop, .globalZ = depth::kBottomStrip});
  // Set after creation, as it depends on the holder's own height: a holder 80 high has its top at
  // 95 and its foot at 15.
  holder.setPosition({m_bottom->width() / 2, holder.height() + 15});
  m_pot = &holder.add(std::make_unique<Pot>(file, m_mode), {.at = {holder.width() / 2, 43}, .anchor = anchor::kBottom});
}

void Stage::setLadders(std::span<const position> ladders, const std::string& pictures) {
  int number = 0;
  for (const position ends : ladders) {
    // The number goes up even if no ladder is created, so later ladders keep the picture that
    // matches their place in the list.
    auto ladder = Ladder::create(pictures + std::to_string(++number) + ".png", *m_board);
    if (!ladder) continue;
    ladder->setPosition(ends);
    m_ladders.push_back(&m_board->add(std::move(ladder)));
  }
}

void Stage::createSnakes() {
  for (const SnakeModel& model : kSnakeModels) {
    if (auto snake = Snake::create(model, *m_board)) m_board->add(std::move(snake)).startIdleAnimation();
  }
}

void Stage::setPotAmount(const std::string& amount) {
  zelvo::logDebug("GamePlay :", "setPotAmount");
  m_pot->setInitailAmountInPot(base::toInt64(amount));
}

Ladder* Stage::ladderTo(int square) const {
  const auto found = std::ranges::find(m_ladders, square, &Ladder::getLadderEnd);
  return found != m_ladders.end() ? *found : nullptr;
}

void Stage::makeRoomAboveFrame(int room, Seconds duration) {
  // Measured from the home position and not from where the frame is now, so repeated calls do not
  // add up. With 115 free and a room of 150 the frame goes down by 35; with a room of 100 it goes
  // up by 15.
  const float free = std::trunc(m_layer.height() - (frameHome().y + m_frame->height() / 2));
  const Vec2 target = frameHome() - Vec2{0, room - free};
  m_frame->stopAllActions();
  duration > Seconds::zero() ? m_frame->run(actions::moveTo(duration, target)) : m_frame->setPosition(target);
}

void Stage::putFrameBack() {
  // A slide that is still running would otherwise pull the frame away again.
  m_frame->stopAllActions();
  m_frame->setPosition(frameHome());
}

}  // namespace SnakeLadder
