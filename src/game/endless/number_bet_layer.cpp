/*
 * Lays a see-through copy of the board over the real one, with a mark on each square the local
 * player has bet on and a copy of each token. A tap is turned into a square number and handed to
 * the listener; no mark is drawn until updateNumberBetLayerAmounts() is called. Stakes are read
 * from the table model and tokens from the seats, so this layer keeps no amounts of its own.
 */
#include "game/endless/number_bet_layer.h"

#include <algorithm>

#include "game/board/seats.h"
#include "game/endless/bet_banner.h"
#include "game/endless/bet_kinds.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;

namespace {

constexpr int kOpacity = 191;
// Marks use their square number as tag, at most 100 on the ten by ten board, so the token tags 201
// to 204 cannot meet them.
constexpr int kFirstTokenTag = 201;
constexpr int kMostTokens = 4;

}  // namespace

NumberBetLayer::NumberBetLayer(const BoardGeometry& board, const Seats& seats, Listeners listeners)
    : Sprite("ingame_assests/VynLorba_newbettingboard.png"),
      m_board(board),
      m_seats(seats),
      m_banner(BetBanner::addTo(*this, std::make_unique<Label>("BET PLACED", ui::font::kMain, 45), {1.25, 1.25}, 2)) {
  setOpacity(kOpacity);
  MenuItem& close = ui::addButton(*this, ui::picture::kRoundCloseButton, std::move(listeners.onClose),
                                  {.at = point(1, 1) + Vec2{-15, 10}});
  ui::addSprite(close, picture::kGlow, {.at = close.centre(), .z = -1});

  for (const auto& bet : myNumberBets()) createSpriteOnNumberBetLayer(bet.number, bet.amount);
  updateNumberBetLayerPlayerPositions();

  // A touch outside the picture returns false and is left to others; one inside is claimed and
  // reported.
  setTouchListener({.began = [this, onSquare = std::move(listeners.onSquare)](const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    onSquare(m_board.convertVecToBoardNumber(toLocal(touch.location)));
    return true;
  }});
}

// A mark or a token copy lies over whatever came before it, so a stake made after the copies reads over a token and
// copies made after the marks stand on them.
void NumberBetLayer::createSpriteOnNumberBetLayer(int square, std::int64_t amount) {
  if (!isOnBoard(square)) return;
  // The square's number is the tag, so a raised stake replaces its old mark: a second bet on 25
  // leaves one mark there, with the new total.
  removeChildByTag(square);
  const Vec2 corner = m_board.calculateAxis(square) + Vec2{0, m_board.getWoodenPlankHeight()};
  Sprite& mark =
      ui::addSprite(*this, picture::kSelection, {.at = corner, .anchor = anchor::kBottomLeft, .tag = square});
  ui::addLabel(mark, std::to_string(square), {.size = 30, .color = color::kBlack}, {.at = {20, mark.height() - 20}});
  ui::addLabel(mark, shortChips(amount), {.size = 25, .color = color::kBlack}, {.at = {mark.width() / 2, 20}});
}

// The model must already hold the bet when this is called. Without one on the square, nothing is
// drawn and onConfirmed is not run.
void NumberBetLayer::updateNumberBetLayerAmounts(int square, Done onConfirmed) {
  const auto bets = myNumberBets();
  const auto bet = std::ranges::find(bets, square, &VYN_Tasks::InfiniteModeNumberBet::number);
  if (bet == bets.end()) return;
  createSpriteOnNumberBetLayer(square, bet->amount);
  m_banner.play(std::move(onConfirmed));
}

void NumberBetLayer::updateNumberBetLayerPlayerPositions() {
  // Clears all four tags, however many players are seated now. With three left, 201 to 203 are
  // filled again and the fourth token is gone.
  for (int tag = kFirstTokenTag; tag < kFirstTokenTag + kMostTokens; ++tag) removeChildByTag(tag);
  int tag = kFirstTokenTag;
  for (const Player* const player : m_seats.players()) {
    add(std::make_unique<Token>(player->getColor(), m_board, player->getCurrentPostion()), {.tag = tag++});
  }
}

}  // namespace SnakeLadder
