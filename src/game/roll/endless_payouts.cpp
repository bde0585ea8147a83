/*
 * Turns a batch of wins into flights of coins that start together. The wins of the wanted kind are
 * first matched to players; each then gets a source, either a highlighted square or a bet button,
 * and both routes meet in sendCoins(). The first coin's arrival brings the badge and the money,
 * while the last one's reports back.
 */
#include "game/roll/endless_payouts.h"

#include "engine/actions.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/endless/bet_buttons.h"
#include "game/endless/bet_kinds.h"
#include "game/look.h"
#include "game/roll/coin_flight.h"
#include "game/roll/money_step.h"
#include "game/table_access.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace std::chrono_literals;
using Kind = InfinteModeBetType;

namespace {
constexpr Vec2 kFromFrameCorner{15, 15};
}  // namespace

void EndlessPayouts::pay(Kind kind, const VYN_Tasks::InfiniteMode_BetWinStruc& wins, const Done& done) {
  const std::vector<Win> payable = winsOf(kind, wins);
  if (payable.empty()) return done();
  for (const Win& win : payable) {
    // Only the last win carries the caller's callback, so three wins still call `done` once; the
    // flights share one timing and end together.
    const Done next = &win == &payable.back() ? done : [] {};
    if (kind == Kind::Number) animationFuncInfiniteNumberBetMoneyTransaction(win, next);
    if (kind == Kind::Ladder) animationFuncInfiniteLadderBetMoneyTransaction(win, next);
    if (kind == Kind::Goti) animationFuncInfiniteGotiPeetnaMoneyTransaction(win, next);
  }
}

std::vector<EndlessPayouts::Win> EndlessPayouts::winsOf(Kind kind,
                                                        const VYN_Tasks::InfiniteMode_BetWinStruc& wins) const {
  std::vector<Win> found;
  const auto add = [&](const auto& win, int square) {
    // A win whose player is not found is dropped and gets no flight.
    if (Player* const player = m_seats.find(win.player)) found.push_back({player, kind, win.amount, square});
  };
  if (kind == Kind::Number) {
    for (const auto& win : wins.numberWins) add(win, win.number);
  } else if (kind == Kind::Ladder) {
    // This kind has no square of its own; the value is a filler that the badge does not print.
    for (const auto& win : wins.ladderWins) add(win, kStartSquare);
  } else {
    for (const auto& win : wins.gotiWins) add(win, kStartSquare);
  }
  return found;
}

void EndlessPayouts::animationFuncInfiniteNumberBetMoneyTransaction(const Win& win, const Done& done) {
  const GameBoard& board = m_stage.board();
  // The square's corner taken as a point of the board's frame and moved by (15, 15), which is where the frame holds
  // the board, give or take its plank.
  const Vec2 corner =
      m_stage.frame().toWorld(board.calculateAxis(std::clamp(win.square, 1, kLastSquare))) + kFromFrameCorner;
  Sprite& highlight = ui::addSprite(m_stage.layer(), picture::kSelection);
  // The corner is in world coordinates, so it is brought into the layer's before the offsets are
  // added.
  highlight.setPosition(m_stage.layer().toLocal(corner) + Vec2{0, board.getWoodenPlankHeight()} + highlight.centre());
  ui::addLabel(highlight, std::to_string(win.square), {.size = 50, .color = color::kBlack}, {.at = highlight.centre()});

  sendCoins(win, corner, highlight, [&highlight, done](int coin) {
    if (coin != kLastCoin) return;
    highlight.removeFromParent();
    done();
  });
}

void EndlessPayouts::payFromButton(const Win& win, const Done& done) {
  const Weak<> standIn = m_buttons.button(win.kind).isVisible() ? nullptr : &m_buttons.addStandIn(win.kind);
  Node& source = standIn ? *standIn : m_buttons.button(win.kind);
  const Vec2 from = m_stage.layer().toWorld(m_buttons.homeOf(win.kind)) - source.centre();

  sendCoins(win, from, source, [standIn, done](int coin) {
    if (coin == 0) standIn.remove();
    if (coin == kLastCoin) done();
  });
}

void EndlessPayouts::sendCoins(const Win& win, Vec2 from, Node& source, const std::function<void(int)>& onArrival) {
  CoinFlight flight = betPayoutFlight(m_stage.layer(), from, win.player->getPlayerProfile());
  flight.coinScale = 0.7f;
  flight.giver = {source, 1s / 12.0};
  // The win is copied, as the list it came from is gone when the coins land. The player may have
  // gone too, hence the check; onArrival is called regardless, so the caller's `done` still comes.
  flight.onArrival = [this, win, onArrival](int coin) {
    if (coin == 0 && win.player) {
      animationFuncInfiniteModeBetWins(win);
      // The whole amount is credited with the first coin, not a sixth with each.
      creditLater(m_stage.layer(), win.player, win.amount);
    }
    onArrival(coin);
  };
  launch(m_stage.layer(), std::move(flight));
}

void EndlessPayouts::animationFuncInfiniteModeBetWins(const Win& win) {
  Sprite& badge = ui::addSprite(m_stage.layer(), lookOf(win.kind).winBadge);
  const float middle = badge.width() / 2;
  if (win.kind == Kind::Number) {
    ui::addLabel(badge, shortChips(win.amount), {.size = 25}, {.at = badge.point(0.5, 0.435), .anchor = anchor::kTop});
    ui::addLabel(badge, std::to_string(win.square), {.size = 30}, {.at = {middle, 10}, .anchor = anchor::kBottom});
  } else {
    ui::addLabel(badge, shortChips(win.amount), {.size = 30}, {.at = {middle, 15}, .anchor = anchor::kBottom});
  }
  floatUp(m_stage.layer(), badge, win.player->getPlayerProfile());
}

}  // namespace SnakeLadder
