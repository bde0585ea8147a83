/*
 * Ties the bidding strip to the seats and the frame. A tap is sent to the server, and the strip is
 * marked when a bid record comes in. An opening window lowers the frame and puts the profiles
 * under it; onWindowClosed undoes both. setBiddingLayer must come first, since the other steps use
 * the strip it creates.
 */
#include "game/board/dice_bets.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "betting/bidding_panel.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/effects.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/style.h"

namespace SnakeLadder {

using namespace engine;
using namespace std::chrono_literals;

namespace {

bool isBid(int number) { return number >= 1 && number <= BiddingPanel::kNumbers; }

// Seven points along the strip's top edge.
std::vector<Vec2> stripLights(Size strip) {
  std::vector<Vec2> points;
  // On a strip 600 wide the points run from 120 to 480 in steps of 60.
  for (int tenth = 2; tenth <= 8; ++tenth) {
    points.emplace_back(std::trunc(strip.width / 10 * tenth), std::trunc(strip.height + 10));
  }
  return points;
}

}  // namespace

void DiceBets::setBiddingLayer() {
  if (m_strip) {
    m_strip->removeFromParent();
    // Undoes the old window, whose strip is gone. onWindowClosed must not use m_strip, which still
    // points at the removed node here.
    onWindowClosed();
  }
  Node& layer = m_stage.layer();
  m_strip =
      &layer.add(BiddingPanel::create("", "", m_stage.mode()), {.at = layer.point(0.5, 1), .anchor = anchor::kTop});
  m_strip->setCallBacks([](MenuItem& number) { onBidSelection(number); }, [this](MenuItem&) { m_onBackButton(); });
  addBlinkingLights(
      *m_strip,
      {.timer = "scheluder2", .on = ui::picture::kLightOn, .off = ui::picture::kLightOff, .anchor = anchor::kTop},
      stripLights(m_strip->size()));
}

void DiceBets::onBidSelection(const MenuItem& number) {
  AppShell::logAnalyticsEvent("In game Bid Changed");
  // Tags count from 0 and dice numbers from 1, so the item with tag 0 bids on 1.
  AppShell::getDelegate()->sendBidChanged(number.tag() + 1);
}

void DiceBets::onBiddingStartTimeReceived(const VYN_Tasks::BiddingStartTimeStruct& window, bool animate) {
  if (m_stage.mode() != GameMode::Classic) return;
  m_stage.makeRoomAboveFrame(BiddingPanel::kHeight, animate ? 0.25s : 0s);
  m_seats.setUnderFrame(true);
  m_strip->changeToBettingTimeTexture(
      timeUntil(window.windowEnd).count(), window.windowEnd, window.windowStart, [this] { onWindowClosed(); }, animate);
}

void DiceBets::onWindowClosed() {
  m_seats.setUnderFrame(false);
  m_stage.putFrameBack();
}

void DiceBets::onBidSelectionReceived(const VYN_Tasks::BidSelectionReceivedStruct& bid) {
  Player* const bidder = m_seats.find(bid.player);
  if (!bidder) return;
  const int number = base::toInt(bid.bet);
  // A number outside the range leaves the strip as it is, but is still stored on the player below.
  if (isBid(number)) m_strip->setBidOnNumber(number, bidder->getColor(), isLocalPlayer(bid.player));
  bidder->setBet(number);
}

void DiceBets::showSeatedBids() {
  m_strip->removeAllBids();
  for (const Player* const player : m_seats.players()) {
    const int number = player->getPlayerInfo().bet;
    if (isBid(number)) m_strip->setBidOnNumber(number, player->getColor(), false);
  }
}

}  // namespace SnakeLadder
