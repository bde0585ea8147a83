#include "game/panels/in_game_settings_layer.h"

#include "game/game_play.h"
#include "services/game_sound_manager.h"
#include "ui/widgets.h"

using namespace engine;

InGameSettingsLayer::InGameSettingsLayer() : SidePanel({0.8, 0.25}) {
  ui::addLabel(*this, "SOUND:", {.size = 32}, {.at = point(0.25, 0.7)});
  add(std::make_unique<ToggleItem>(std::vector<std::string>{ui::picture::kToggleOn, ui::picture::kToggleOff},
                                   &toggleButtonCallback),
      {.at = point(0.67, 0.7)})
      .setSelectedIndex(GameSoundManager::getInstance().getDisableAll() ? 1 : 0);

  // Held, the button is a little smaller and fainter, in the lower-left corner of its own place.
  const auto face = [](Size size, const ui::TextStyle& style, int opacity) {
    auto plate = std::make_unique<NinePatch>(ui::picture::kPlainButton, size);
    ui::addLabel(*plate, "MAIN MENU", style, {.at = plate->centre()});
    plate->setOpacity(opacity);
    return plate;
  };
  add(std::make_unique<MenuItem>(face({width() * 0.7f, height() * 0.25f}, {.size = 21}, kOpaque),
                                 face({width() * 0.68f, height() * 0.23f}, {.size = 19, .color = color::kYellow}, 150),
                                 [this] { settingButtonCallback(); }),
      {.at = point(0.5, 0.3) - Vec2{20, 0}});
}

void InGameSettingsLayer::toggleButtonCallback() {
  const GameSoundManager& sound = GameSoundManager::getInstance();
  const bool wasOff = sound.getDisableAll();
  sound.playButtonSound();
  if (!wasOff) sound.stopBackgroundMusic();
  // Switching on starts the table's music.
  sound.setDisableAll(!wasOff);
  if (wasOff) sound.playButtonSound();
}

void InGameSettingsLayer::settingButtonCallback() {
  if (isSliding()) return;
  backButton();
  if (SnakeLadder::GamePlay::getInstance().isTableJoined()) SnakeLadder::GamePlay::backButton();
}
