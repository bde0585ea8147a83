/*
 * leaveToMainMenu() builds on leaveTable(), so the sound and the leave message come before the
 * scene is replaced; a caller bound for another scene uses leaveTable() alone.
 */
#include "betting/result_screen.h"

#include "app/app_shell.h"
#include "app/settings_keys.h"
#include "engine/director.h"
#include "integrations/first_visit.h"
#include "screens/main_menu_scene.h"
#include "services/game_sound_manager.h"

namespace betting {

void reportFirstResult() { zelvo::reportFirstVisit(std::string(app::kFirstTimeResultKey), "First time Result Layer"); }

void leaveTable() {
  GameSoundManager::getInstance().playButtonSound();
  AppShell::getDelegate()->sendLeaveTable();
}

void leaveToMainMenu() {
  leaveTable();
  engine::director().replaceScene(MainMenuScene::createScene());
}

}  // namespace betting
