#pragma once

#include <map>
#include <span>

#include "game/endless/bet_buttons.h"
#include "game/endless/introduction.h"
#include "protocol/table/bet_records.h"
#include "protocol/table/roll_records.h"
#include "protocol/table/turn_records.h"

namespace SnakeLadder {

class BetBanner;
class NumberBetLayer;
class Seats;
class Stage;

// Betting in the endless mode. A tap sends one unit and checks nothing; the board changes when the server's echo comes.
// At a classic table nothing is built, and nothing here has anything to show.
class EndlessControls {
 public:
  EndlessControls(Stage& stage, Seats& seats);

  BetButtons& buttons() { return m_buttons; }
  Introduction& introduction() { return m_introduction; }

  void setInfiniteBettingLayer();
  void createSpritesOnBoard_forAllNumberBetPlaced();
  // The screen below the strip's back button.
  engine::Size getSizeOfInfiniteBettingLayer() const;

  // For the local player's turn, and for anyone else's.
  void makeWayForDice();
  void offerBets();

  void onInfiniteModeBidUpdateReceived(const VYN_Tasks::InfiniteModeBetUpdate& bet);
  void onInfiniteModeUpdateMoneyReceived(const VYN_Tasks::UpdateMoneyOnTableStruct& money);
  // The board shows no odds.
  void onInfiniteModeOddsUpdateReceived(const VYN_Tasks::InfiniteModeOddsUpdate&) {}
  // Tells the local player which bets a roll has opened or closed.
  void onButtonStatesReceived(std::span<const VYN_Tasks::InfiniteBetButtonsState> states);

  void hideNumberBetLayer();
  void updateNumberBetLayerPlayerPositions();

 private:
  void numberBetsCallback();
  void ladderBetsCallback() { betFromButton(InfinteModeBetType::Ladder); }
  void gotipeetnaBetsCallback() { betFromButton(InfinteModeBetType::Goti); }
  void betFromButton(InfinteModeBetType kind);
  void showNumberBetLayer();
  void closeNumberBetLayerBtnClicked();
  void numberSelectedOnNumberBetLayer(int square);
  void createSpriteOnBoard_NumberBetPlaced(int square);

  Stage& m_stage;
  Seats& m_seats;
  BetButtons m_buttons;
  Introduction m_introduction;
  std::map<InfinteModeBetType, BetBanner*> m_banners;
  engine::Weak<NumberBetLayer> m_numberBoard;
};

}  // namespace SnakeLadder
