/*
 * Moves a piece by building actions, and changes the logical square while an action is built, not
 * while it plays. The points of a walk are therefore fixed in advance, and a move built later
 * starts from the square where the former one will end. Moves must be built in the order in which
 * they will run.
 */
#include "game/pieces/token.h"

#include "engine/actions.h"
#include "engine/particle_system.h"
#include "game/look.h"
#include "game/pieces/ladder.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

// On a screen of any shape.
constexpr Vec2 kOutOfSight{-200, -2000};

Action puff() {
  constexpr int kFrames = 4;
  std::vector<SpriteFrame> frames;
  for (int frame = 1; frame <= kFrames; ++frame)
    frames.push_back(SpriteFrame::load("Poof/poof" + std::to_string(frame)));
  return animate(std::move(frames), 0.1s, AfterFrames::kRestorePicture);
}

}  // namespace

Token::Token(playerColor color, const BoardGeometry& board, int square)
    : Sprite(lookOf(color).token), m_color(color), m_board(board) {
  setName(lookOf(color).token);
  setFlippedX(true);
  apply({.at = kOutOfSight, .anchor = anchor::kBottom});
  if (isOnBoard(square)) placeAtPosition(square);
}

void Token::placeAtPosition(int square) {
  m_square = square;
  setPosition(standingPoint());
}

Action Token::movePlayer(int square, bool wraps) {
  std::vector<Action> steps;
  // From square 5 to 8 this queues three steps, and m_square is 8 before the first one plays. A
  // token on the start square is first placed there, as it may still be out of sight.
  const auto walkTo = [&](int last) {
    if (m_square == kStartSquare) steps.push_back(place(standingPoint()));
    while (m_square < last) steps.push_back(moveRight());
  };
  if (wraps && square < m_square) {
    walkTo(kLastSquare);
    // With the square set back, the second walk begins with a jump to the start and counts up
    // again. If the start itself is the target, the square stays the last one and the second walk
    // adds nothing.
    if (square != kStartSquare) m_square = kStartSquare;
  }
  walkTo(square);
  return sequence(std::move(steps));
}

Action Token::moveRight() {
  ++m_square;
  return moveTo(kStepTime, standingPoint());
}

Action Token::movePlayerOnLadder(Ladder& ladder, Seconds duration) {
  m_square = ladder.getLadderEnd();
  // These steps run when the action plays, so the ladder's start point and rotation are read then.
  const auto stepOn = [this, &ladder, duration] {
    apply({.at = ladder.getLadderStartVector(), .rotation = ladder.rotation()});
    m_trail.remove();
    m_trail = add(std::make_unique<ParticleSystem>(lookOf(m_color).ladderTrail),
                  {.at = point(0.5, 0), .anchor = anchor::kTop});
    ladder.addGlowEffect(color::kYellow, duration);
  };
  const auto stepOff = [this, &ladder] {
    m_trail.remove();
    apply({.at = ladder.getLadderEndPositionInBoardVector(), .rotation = 0});
  };
  return sequence(call(stepOn), delay(Ladder::kFlashTime), moveTo(duration, ladder.getLadderEndVector()),
                  call(stepOff));
}

Action Token::movePlayerOnSnake(int tail) {
  // Set first, because standingPoint() below reads it.
  m_square = tail;
  return sequence(puff(), place(standingPoint()), puff());
}

void Token::showGotiGlow() {
  hideGotiGlow();
  m_glow = ui::addSprite(*this, picture::kGlow, {.at = centre(), .z = -1});
  m_glow->setColor(lookOf(m_color).tint);
}

}  // namespace SnakeLadder
