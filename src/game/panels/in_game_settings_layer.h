#pragma once

#include <memory>

#include "game/panels/side_panel.h"

// One switch for all sound, and the way out of the game.
class InGameSettingsLayer : public SnakeLadder::SidePanel {
 public:
  static std::unique_ptr<InGameSettingsLayer> create() { return std::make_unique<InGameSettingsLayer>(); }
  static std::unique_ptr<InGameSettingsLayer> createLayer() { return create(); }
  InGameSettingsLayer();

 private:
  static void toggleButtonCallback();
  void settingButtonCallback();
};
