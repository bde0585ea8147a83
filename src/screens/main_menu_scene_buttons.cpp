// What the main menu's buttons do.

#include "engine/director.h"
#include "engine/settings.h"
#include "game/game_scene.h"
#include "screens/avatar_layer.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/server_switch.h"
#include "screens/main_menu_scene.h"
#include "screens/session_layer.h"
#include "screens/web_view_layer.h"

using namespace engine;
using namespace screens;
using SnakeLadder::GameMode;
using VYN_Tasks::GameConfigStruct;

namespace {

constexpr const char* kClassicTutorialSeenKey = "CLASSIC TUTORIAL CONSUMED";
constexpr const char* kEndlessTutorialSeenKey = "SATTA_MODE_TUTORIAL";

// The start of a button that needs the server: whether it may go on, and if so its analytics event.
bool pressOnline(const char* event) {
  // The click sounds even when the press is refused, but the event is logged only for a press that
  // goes on.
  playClick();
  if (!requireOnline()) return false;
  AppShell::logAnalyticsEvent(event);
  return true;
}

// Friends may be left over from a challenge that was interrupted; the menu's own buttons always mean a public table.
void showPublicTable(GameMode mode) {
  shell().setEmptyChallengeToFriends();
  shell().showTableSelectionScreen(mode);
}

// Before the menu opens a screen whose back reads the source; the dialogs' buttons too, since a source that another
// screen left (a challenge that was played leaves its screen's) would otherwise send the player back there.
void cameFromTheMenu() { shell().setCurrentLayerSource(app::layer_source::kMainMenu); }

}  // namespace

std::unique_ptr<Scene> MainMenuScene::createSceneWithTableSelectionLayer() {
  // The shell is asked for the table picker before the caller has the scene to put on the stage.
  auto scene = createScene();
  showPublicTable(GameMode::Classic);
  cameFromTheMenu();
  return scene;
}

// The first press shows the tutorial in place of the tables. Once its key is stored, a press goes
// straight to playButtonCallback(). playInfiniteButton() works the same way with its own key and
// address, so each mode's tutorial is tracked separately.
void MainMenuScene::playButton() {
  if (!pressOnline("MainMenu Play pressed")) return;
  if (settings().getBool(kClassicTutorialSeenKey)) return playButtonCallback();
  showTutorial(kClassicTutorialSeenKey, shell().configured(&GameConfigStruct::tutorial, ""),
               WebViewLayer::kClassicTutorial);
}

void MainMenuScene::playInfiniteButton() {
  if (!pressOnline("Satta Mode selected on main menu")) return;
  if (settings().getBool(kEndlessTutorialSeenKey)) return playInfiniteButtonCallback();
  showTutorial(kEndlessTutorialSeenKey, shell().configured(&GameConfigStruct::tutorial_satta, ""),
               WebViewLayer::kEndlessTutorial);
}

// Locks both play buttons so that a second press cannot open another view. The title also serves
// as the source. The key is set as soon as the view has been opened, so a tutorial that is closed
// early still counts as seen.
void MainMenuScene::showTutorial(const char* seenKey, const std::string& url, const char* title) {
  setStatusPlayButton(false);
  showWebView(url, title, title);
  settings().setBool(seenKey, true);
}

void MainMenuScene::showWebView(const std::string& url, const std::string& title, const std::string& source) {
  WebViewLayer::open(url, title, source);
}

void MainMenuScene::playButtonCallback() {
  // Tested again here because this method is public and can be reached without a press of the play
  // button.
  if (!requireOnline()) return;
  if (shell().getAvailableTables().empty()) {
    // The play buttons stay enabled on this path. The handler captures nothing, so it does not
    // depend on this menu. It asks for the tables again, since they may have arrived while the
    // dialog was open; if there are still none, it only closes the dialog.
    return shell().showMessageDialogSingleButton(POPUP_NO_BOARDS, "We are Fetching Available Boards, Please Try again",
                                                 [](bool) {
                                                   shell().removePopupOneBtn();
                                                   if (shell().getAvailableTables().empty()) return;
                                                   cameFromTheMenu();
                                                   showPublicTable(GameMode::Classic);
                                                 });
  }
  // The source is set and the buttons are locked only after the checks have passed, so an early
  // return leaves the menu usable.
  cameFromTheMenu();
  setStatusPlayButton(false);
  showPublicTable(GameMode::Classic);
}

void MainMenuScene::playInfiniteButtonCallback() {
  if (!requireOnline()) return;
  // An empty text means that the mode may start. Otherwise the text becomes the dialog's message,
  // and the dialog's handler leads on to the shop.
  if (const std::string& error = shell().checkIfInfiniteModeError(); !error.empty()) {
    return shell().showMessageDialogSingleButton(POPUP_NOT_ENOUGH_CHIPS, error, [](bool) {
      shell().removePopupOneBtn();
      cameFromTheMenu();
      shell().showShopScreen();
    });
  }
  // A false result ends the press quietly, with the buttons still enabled.
  if (!shell().getInfiniteModeTables()) return;
  cameFromTheMenu();
  setStatusPlayButton(false);
  showPublicTable(GameMode::Infinite);
}

void MainMenuScene::onJoinTableSuccess() {
  // The loading dialog and popup state are cleared while this scene is still current, before the
  // game scene replaces it.
  shell().removeLoadingDialog();
  shell().resetPopUpWhenSwitchingScenes();
  director().replaceScene(GameScene::createSceneWithSessionLayer());
}

void MainMenuScene::storeButtonSelector() {
  if (!pressOnline("MainMenu Store pressed")) return;
  cameFromTheMenu();
  shell().showShopScreen();
}

void MainMenuScene::playerDetailSelector() {
  if (pressOnline("MainMenu PlayerProfile pressed")) showOwnProfile();
}

void MainMenuScene::facebookLogin() {
  if (!pressOnline("MainMenu:Facebook Login via Guest")) return;
  // Hidden at once so that the login is not started twice; updateFbIcon() shows it again if the
  // player is still a guest.
  m_facebookButton->setVisible(false);
  shell().facebookLogin();
}

void MainMenuScene::leaderBoardButtonSelector() {
  if (!pressOnline("MainMenu LeaderBoard Selected")) return;
  // A guest is offered the social login in place of the leaderboard. The online check comes first,
  // so this offer too needs a connection.
  if (AppShell::isLoggedInViaGuest()) return offerSocialLogin("Login via Facebook to access Leaderboard");
  shell().showLeaderBoard();
}

void MainMenuScene::inviteButtonSelector(const std::string& source) {
  playClick();
  // Logged before the online check, so unlike the buttons that use pressOnline() this one also
  // counts presses made offline.
  AppShell::logAnalyticsEvent("MainMenu Invite Button Selected");
  if (!requireOnline()) return;
  // The invite layer is not opened until the invite money is known. Returning here leaves both
  // invite buttons enabled for another try.
  if (shell().getInviteMoney().empty()) {
    return shell().showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Fetching Information...", 2);
  }
  setStatusInviteButton(false);
  shell().showInviteLayer(source);
}

// Settings open without a connection, so pressOnline() is not used.
void MainMenuScene::settingSelector() {
  playClick();
  AppShell::logAnalyticsEvent("MainMenu Settings pressed");
  shell().showSettingLayer();
}

void MainMenuScene::achievementButtonSelector() {
  if (pressOnline("MainMenu Achievement pressed")) shell().showAchievementLayer();
}

void MainMenuScene::onBackKey() { shell().onBackbuttonForGameExit(); }

void MainMenuScene::switchServerPressed() {
  playClick();
  // The same button opens and closes the panel, which was built hidden with the menu.
  m_serverPanel->setVisible(!m_serverPanel->isVisible());
}

void MainMenuScene::promoBannerSelector() {
  playClick();
  requireOnline();
}

void MainMenuScene::notificationCentreSelector() { requireOnline(); }

void MainMenuScene::publicButtonSelector() { add(SessionLayer::create(), {.z = 1}); }

void MainMenuScene::guestLogin() {
  playClick();
  add(AvatarLayer::createLayer(), {.z = 1});
}

void MainMenuScene::onLoggedInSuccess() { m_facebookButton->setVisible(false); }

void MainMenuScene::checkForAutologIn() { shell().checkForDirectFBLogin(); }

void MainMenuScene::menuCloseCallback() { director().end(); }
