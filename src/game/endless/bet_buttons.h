#pragma once

#include <map>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "protocol/table/game_mode.h"

namespace SnakeLadder {

// The three bet buttons at the screen's right edge, each with the local player's stake. Until they are built, as at a
// classic table, showing and hiding them does nothing.
class BetButtons {
 public:
  explicit BetButtons(engine::Node& layer) : m_layer(layer) {}

  // With a handler for each kind.
  void build(const std::map<InfinteModeBetType, engine::MenuItem::Handler>& onTap);

  // Both slide the buttons; the last call wins.
  void showSideMenuButtons();
  void hideSideMenuButtons();

  // Both read the table model.
  void updateStake(InfinteModeBetType kind);
  void changeInfiniteBetButtonsState();
  // The arrow as well as the bet buttons.
  void startPulsing();
  // Leaves them at whatever size and place they have.
  void stopAllActions();
  // The arrow at the left edge would open the betting panel, but is never shown.
  void setStatusBettingPanelButton(bool enabled);

  engine::MenuItem& button(InfinteModeBetType kind) const { return *m_buttons.at(kind).item; }
  engine::Vec2 homeOf(InfinteModeBetType kind) const;
  // A picture of the button in its place, for while the buttons are hidden.
  engine::Node& addStandIn(InfinteModeBetType kind);

 private:
  struct Button {
    engine::MenuItem* item;
    engine::Label* stake;
    engine::Node* lock = nullptr;  // the newest; the new faces cover any before it
  };

  // The arrow's tap: there is no betting panel to open.
  static void infiniteBettingLayerButtonPressed() {}
  engine::Vec2 offScreen(InfinteModeBetType kind) const;
  engine::Vec2 arrowHome() const;
  engine::Vec2 arrowAway() const;
  std::vector<engine::MenuItem*> all() const;

  engine::Node& m_layer;
  std::map<InfinteModeBetType, Button> m_buttons;
  engine::MenuItem* m_arrow = nullptr;
  bool m_shown = true;
};

}  // namespace SnakeLadder
