#include "betting/result_screen.h"

#include "app/app_shell.h"
#include "app/settings_keys.h"
#include "app/toasts/notification_manager.h"
#include "engine/director.h"
#include "integrations/first_visit.h"
#include "screens/main_menu_scene.h"
#include "services/game_sound_manager.h"

namespace betting {

void holdToasts() { NotificationManager::getInstance().holdMessages(true); }

void releaseToasts() { NotificationManager::getInstance().holdMessages(false); }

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
