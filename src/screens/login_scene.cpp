/*
 * Builds the login screen and answers its two buttons. On entry the shell first handles a direct
 * Facebook login and earlier messages, then the titles and buttons are added and slid in. The
 * first-visit report, the sound defaults and the music follow only if there is a network. Both
 * buttons test the network again when pressed, before a login or guest scene starts.
 */
#include "screens/login_scene.h"

#include "app/settings_keys.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "integrations/first_visit.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "services/game_sound_manager.h"
#include "ui/motions.h"
#include "ui/style.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;

namespace {

Node& addShiningTitle(Node& scene, const char* file) {
  Sprite& title = ui::addSprite(scene, file, {.at = loginTitlePosition(), .z = 1});
  // The shine hangs on its title as a child, so it is shown and hidden together with it.
  ui::addSprite(title, "main_menu/VynLorba_login_title_shine.png", {.at = title.point(0.5, 0.75), .z = -1})
      .run(ui::spin(20, 0.5s));
  return title;
}

}  // namespace

void LoginScene::onEnter() {
  shell().checkForDirectFBLogin();
  shell().showPreviousMessagesBeforeLoggedOut();
  createLoginBackground();
  runLoginAnimation();
  // Without a network the screen still stands with its buttons, but the steps below are skipped.
  if (!requireNetwork()) return;

  zelvo::reportFirstVisit(std::string(app::kFirstTimeLoginKey), "First time Login Screen");
  GameSoundManager::getInstance().setDefaultValuesIfItIsFirstTimeInstallation();
  GameSoundManager::getInstance().playMainMenuBgMusic();
}

void LoginScene::createLoginBackground() {
  ui::addBackground(*this, ui::picture::kMenuBackground);
  Node& title = addShiningTitle(*this, ui::picture::kTitle1);
  ui::alternate(*this, "titles", title, addShiningTitle(*this, ui::picture::kTitle2));

  m_facebookButton = &ui::addButton(*this, "Login_Scene/VynLorba_login_facebook_button.png", facebookSelector,
                                    {.at = centre() - Vec2{kSlideDistance, 0}, .z = 1});
  // The guest button takes its measures from this one, which must exist first: 400 by 100 here
  // gives 320 by 90, placed 150 below the centre.
  const auto [width, height] = m_facebookButton->size();
  m_guestButton =
      &ui::addButton(*this, {.caption = "LOGIN AS GUEST", .size = {0.8 * width, 0.9 * height}, .style = {.size = 23}},
                     guestSelector, {.at = centre() + Vec2{kSlideDistance, -1.5 * height}, .z = 1});
}

void LoginScene::runLoginAnimation() {
  // The buttons start on opposite sides of the centre, hence the opposite signs.
  m_facebookButton->run(slideIn(1));
  m_guestButton->run(slideIn(-1));
}

void LoginScene::facebookSelector() {
  playClick();
  if (requireNetwork()) shell().doFBLogin();
}

void LoginScene::guestSelector() {
  playClick();
  if (requireNetwork()) AppShell::startGuestScene();
}

void LoginScene::onBackKey() { shell().onBackbuttonForGameExit(); }

void LoginScene::menuCloseCallback() { director().end(); }
