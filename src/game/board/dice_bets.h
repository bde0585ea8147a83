#pragma once

#include "engine/menu.h"
#include "protocol/table/bet_records.h"

namespace SnakeLadder {

class BiddingPanel;
class Seats;
class Stage;

// The board's side of the bets on the next dice number: the strip along the top, its window, and everyone's bids.
class DiceBets {
 public:
  DiceBets(Stage& stage, Seats& seats, std::function<void()> onBackButton)
      : m_stage(stage), m_seats(seats), m_onBackButton(std::move(onBackButton)) {}

  // A fresh strip, in place of any earlier one and its window.
  void setBiddingLayer();
  BiddingPanel& strip() const { return *m_strip; }

  void onBiddingStartTimeReceived(const VYN_Tasks::BiddingStartTimeStruct& window, bool animate);
  void onBidSelectionReceived(const VYN_Tasks::BidSelectionReceivedStruct& bid);
  // Makes the strip show the bids of those who are here, and no others.
  void showSeatedBids();

 private:
  static void onBidSelection(const engine::MenuItem& number);
  void onWindowClosed();

  Stage& m_stage;
  Seats& m_seats;
  std::function<void()> m_onBackButton;
  BiddingPanel* m_strip = nullptr;
};

}  // namespace SnakeLadder
