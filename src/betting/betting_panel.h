#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/layer.h"
#include "game/model/table_state.h"
#include "protocol/table/game_mode.h"

namespace engine {
class Label;
}

namespace VYN_Tasks {
struct InfiniteModeBetUpdate;
}

namespace betting {
class BetRows;
class PanelDice;
class PanelProfiles;
}  // namespace betting

// The endless mode's betting panel, which slides in from the left over the board: a row for each kind of bet, above a
// strip with the players and the dice. It is built when it enters the stage, and ignores the board until then.
class BettingPanel : public engine::Layer {
 public:
  static std::unique_ptr<BettingPanel> createLayer(float width, float height);

  // --- For the board ---

  // The times are seconds since 1970.
  void onPlayerTurnReceived(const std::string& playerId, bool mine, double start, double end);
  void updateDiceNumber(int face);
  void updateInfo();
  void updateAvatarForID();
  void onAnyPlayerLeftTheGame() { updateImages(); }
  void onNewPlayerJoinedTheGame() { updateImages(); }
  // The profiles show the chips, so there is nothing more to show.
  void updateTotalMoney(std::int64_t) {}
  void onInfiniteModeBidUpdateReceived(const VYN_Tasks::InfiniteModeBetUpdate& update);
  void onInfiniteModeOddsUpdateReceived();
  void animationFuncInfiniteModeBetWins(SnakeLadder::playerColor color, SnakeLadder::InfinteModeBetType kind,
                                        std::int64_t amount);

  // --- Opening and closing. A closed panel stays in its parent, hidden, and keeps up with the board ---

  // Takes touches and keys again.
  void updateUI();
  void backButton();
  void runEnterAnimation();
  void runExitAnimation();

  // --- The totals, which the panel does not show unless it is asked to ---

  void createBetsInfoLabel();
  // Shows the last row's bet and returns, if there are labels for them.
  void updateBetAndWonInfo();

  void createDice() {}
  void diceCallback() {}

 protected:
  void onEnter() override;

 private:
  bool isBuilt() const { return static_cast<bool>(m_background); }
  void createBackground();
  void createCrossButton();
  void catchKeys();
  void updateImages();
  // The rows may not be on the panel yet.
  void updateImages(betting::BetRows& rows);

  engine::Weak<> m_background;
  engine::Weak<> m_strip;
  engine::Weak<betting::PanelProfiles> m_profiles;
  engine::Weak<betting::PanelDice> m_dice;
  engine::Weak<betting::BetRows> m_rows;
  engine::Weak<engine::Label> m_totalBet;
  engine::Weak<engine::Label> m_totalReturns;
};
