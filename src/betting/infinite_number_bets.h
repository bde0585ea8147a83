#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "betting/table_bets.h"
#include "engine/layer.h"

// The squares on which the local player has bets, each with a button that adds one more. It slides in from the right
// over the betting panel, and removes itself when it has slid out again.
class InfiniteNumberBets : public engine::Layer {
 public:
  static std::unique_ptr<InfiniteNumberBets> createLayer(float width, float height);

  // Call it before the list enters the stage. Missing odds, and a unit of 0, leave the earlier ones.
  void setNumberList(betting::NumberBetList bets, const std::optional<betting::SquareOdds>& odds, std::int64_t unit);
  // Takes the bets and the odds from the table, as far as it has them. Rows show them when they are next built.
  void updateTable();

  void backButton();

 protected:
  void onEnter() override;

 private:
  void createBackground();
  void createCrossButton();
  // Gives the height at which they end.
  float createHeaderItems();
  void createTable(float height);
  void fillRow(Node& cell, const VYN_Tasks::InfiniteModeNumberBet& bet);
  // Gives the square's new stake; nothing, and no bet, if the square has left the list.
  std::optional<std::int64_t> betPlaceCallback(int square);

  void runEnterAnimation();
  void runExitAnimation();

  betting::NumberBetList m_bets;
  betting::SquareOdds m_odds{};
  std::int64_t m_unit = 0;
  engine::Weak<> m_background;
};
