/*
 * Requests scene changes from the director and clears dialogs and the table model that must not
 * outlast the old scene. The login and the main menu both give up the table, while the splash
 * touches neither dialogs nor table.
 */
#include "app/scene_router.h"

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "engine/director.h"
#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "screens/splash_scene.h"
#include "services/log.h"
#include "session/jabber.h"

namespace app {

using engine::director;

void SceneRouter::showSplash() { director().replaceScene(SplashScene::createScene()); }

void SceneRouter::showLoginScene() {
  m_dialogs.removeMessageDialog();
  m_dialogs.removeMessageDialogWithTimeout();
  director().replaceScene(LoginScene::createScene());
  m_table.dropTable();
}

void SceneRouter::showMainScene() {
  // Comes before the early return, so the table goes even when the running menu stays.
  m_table.dropTable();
  // A menu with a replacement pending will soon be gone, so it does not count and a new one is
  // requested.
  if (director().content<MainMenuScene>() && !director().isReplacingScene()) return;
  m_dialogs.removeMessageDialog();
  director().replaceScene(MainMenuScene::createScene());
}

void SceneRouter::onBackbuttonForGameExit() {
  zelvo::logDebug("MainApp", "ANDROID BACK BUTTON PRESSED : VYN game does not exist");
  // Declining only closes the question. Accepting ends the session first and then the engine.
  const auto onAnswer = [this](bool quit) {
    if (!quit) return m_dialogs.removeInputDialog();
    CJabber::destruct();
    director().end();
  };
  m_dialogs.showMessageDialogWithPositiveNegativeButtons(POPUP_CONFIRM_QUIT, "Do You really want to quit the Game?",
                                                         onAnswer);
}

}  // namespace app
