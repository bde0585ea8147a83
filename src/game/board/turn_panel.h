#pragma once

#include <string>
#include <vector>

#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "game/effects.h"
#include "protocol/table/turn_records.h"

namespace ui {
class RoundAvatar;
}

namespace SnakeLadder {

// Dims the board for one turn and shows whose it is, the time left and the dice; then the number that was rolled.
class TurnPanel : public engine::Sprite {
 public:
  // On the board's frame.
  static constexpr int kTag = 20;

  // `layer` is the game layer.
  TurnPanel(engine::Node& layer, const VYN_Tasks::TurnReceivedStruct& turn, bool animate);

  const std::string& playerId() const { return m_playerId; }
  void reloadAvatar();

  // Plays the dice face and closes the panel. `onClosed` is called once, even if the panel is closed sooner.
  void animateDice(int value, int sixCount, Done onClosed);
  bool isShowingFace() const { return m_onClosed != nullptr; }
  void close();
  // For a plain Dice button, which no panel has.
  void diceClicked() {}

 private:
  void addTimer(const VYN_Tasks::TurnReceivedStruct& turn, bool animate);
  void addDiceButton();
  engine::Sprite& addDice();
  void onDiceClicked();
  void startDiceRollingAnimation();
  void stopWaiting();

  void revealNumber(int value);
  void showSixes(int count);
  void endFace(bool isThirdSix);

  engine::Node& m_layer;
  std::string m_playerId;
  engine::Sprite& m_holder;
  engine::ProgressTimer* m_timerBar;
  ui::RoundAvatar* m_avatar;
  engine::Weak<> m_diceButton;
  engine::Weak<> m_hint;
  engine::Weak<engine::Sprite> m_dice;
  std::vector<engine::Node*> m_sixes;
  Done m_onClosed;
};

}  // namespace SnakeLadder
