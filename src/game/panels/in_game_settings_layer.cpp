/*
 * Builds a panel with a sound switch and a menu button on top of the sliding side panel. The
 * switch works on the shared sound manager, from which its first picture is also chosen, while the
 * menu button closes the panel and, at a joined table, hands over to the game's own back handling.
 */
#include "game/panels/in_game_settings_layer.h"

#include "game/game_play.h"
#include "services/game_sound_manager.h"
#include "ui/widgets.h"

using namespace engine;

InGameSettingsLayer::InGameSettingsLayer() : SidePanel({0.8, 0.25}) {
  ui::addLabel(*this, "SOUND:", {.size = 32}, {.at = point(0.25, 0.7)});
  // The selected index follows the order of these pictures, so 0 is on and 1 is off.
  add(std::make_unique<ToggleItem>(std::vector<std::string>{ui::picture::kToggleOn, ui::picture::kToggleOff},
                                   &toggleButtonCallback),
      {.at = point(0.67, 0.7)})
      .setSelectedIndex(GameSoundManager::getInstance().getDisableAll() ? 1 : 0);

  const ui::CaptionedButton mainMenu{.caption = "MAIN MENU",
                                     .size = {width() * 0.7, height() * 0.25},
                                     .pressedSize = Size{width() * 0.68, height() * 0.23},
                                     .style = {.size = 21},
                                     .pressedOpacity = 150};
  ui::addButton(*this, mainMenu, [this] { settingButtonCallback(); }, {.at = point(0.5, 0.3) - Vec2{20, 0}});
}

void InGameSettingsLayer::toggleButtonCallback() {
  const GameSoundManager& sound = GameSoundManager::getInstance();
  const bool wasOff = sound.getDisableAll();
  sound.playButtonSound();
  if (wasOff) {
    sound.playButtonSound();
    sound.playIngameBackgroundSound();
  } else {
    sound.stopBackgroundMusic();
  }
  // Switching on starts the table's music.
  sound.setDisableAll(!wasOff);
}

void InGameSettingsLayer::settingButtonCallback() {
  // Without this, a press during a slide would be ignored by backButton but still reach the game's
  // back handling.
  if (isSliding()) return;
  backButton();
  if (SnakeLadder::GamePlay::getInstance().isTableJoined()) SnakeLadder::GamePlay::backButton();
}
