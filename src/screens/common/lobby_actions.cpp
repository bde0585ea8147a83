/*
 * Carries out what several lobby buttons share, by way of the app shell. The two gates test the
 * network or the login and show the retry dialog themselves, so a caller that gets false has only
 * to return.
 */
#include "screens/common/lobby_actions.h"

#include "engine/director.h"
#include "screens/main_menu_scene.h"
#include "services/device_helper.h"
#include "services/game_sound_manager.h"
#include "session/jabber.h"

namespace screens {
namespace {

bool orOfferRetry(bool ready) {
  if (!ready) shell().showNetworkRetryDialog();
  return ready;
}

bool hasNetwork() { return zelvo::DeviceHelper::getInstance().IsNetworkAvailable(); }

}  // namespace

void playClick() { GameSoundManager::getInstance().playButtonSound(); }

bool requireNetwork() { return orOfferRetry(hasNetwork()); }

// The order counts: the session instance is asked for only after `exists()` has confirmed it, and
// a failure at any step ends in the same retry dialog.
bool requireOnline() { return orOfferRetry(hasNetwork() && CJabber::exists() && CJabber::getInstance().IsLoggedIn()); }

void offerSocialLogin(const std::string& text, bool closeOverlays) {
  shell().showMessageDialogSingleButton(POPUP_SOCIAL_LOGIN, text, [closeOverlays](bool) {
    shell().removePopupOneBtn();
    if (closeOverlays) shell().removeAllLayerPtrs();
    shell().facebookLogin();
  });
}

void showOwnProfile() {
  shell().showInfoDialog("home");
  AppShell::getMyPlayerInfo();
}

void challengeFriends(std::vector<std::string> jids, const std::string& source) {
  // Checked before anything is stored, so a call from another scene leaves the shell's challenge
  // list and layer source as they were.
  if (!engine::director().content<MainMenuScene>()) return;
  shell().setChallengeToFriends(std::move(jids));
  shell().setCurrentLayerSource(source);
  shell().showTableSelectionScreen(SnakeLadder::GameMode::Classic);
}

}  // namespace screens
