/*
 * Carries the player through login, logout and the recovery of a lost session. Callers start a
 * login or logout here, and the session reports back through OnStateChange(), OnLoggedIn() and
 * OnLoggedOut(), which choose the next scene and dialog. The stored login kind tells which login
 * is in use, and m_socialLoginPending carries a wish for a social login across the logout that
 * must come first. A session lost without an error is retried a few times before the player is
 * asked.
 */
#include "app/login_flow.h"

#include <utility>

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/kept_message.h"
#include "app/layer_names.h"
#include "app/local_player.h"
#include "app/scene_events.h"
#include "app/scene_router.h"
#include "app/settings_keys.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "game/game_scene.h"
#include "integrations/analytics_handler.h"
#include "integrations/facebook_handler.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "screens/avatar_layer.h"
#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "services/device_helper.h"
#include "services/push_notification_helper.h"
#include "session/jabber.h"

namespace app {
namespace {

using engine::director;
using engine::settings;

constexpr char kFacebookPermissions[] = "public_profile,email,user_friends";
constexpr char kFacebookThirdPartyIdKey[] = "FB_AccountIdKey";
// dologout() empties these together; the first is also the one it tests to see whether there is a
// social account to forget.
constexpr std::string_view kFacebookSessionKeys[] = {protocol::kFacebookUserIdKey, "FB_ExpirationDateKey",
                                                     "FB_RefreshDateKey", "FB_LoginTypeKey"};
constexpr int kMaxAutomaticRelogins = 2;
constexpr int kErrorSeconds = 3;
constexpr int kAvatarChooserZ = 2;

VYN_Tasks::TasksManager& tasks() { return VYN_Tasks::TasksManager::getInstance(); }
CJabber& session() { return CJabber::getInstance(); }
bool hasNetwork() { return zelvo::DeviceHelper::getInstance().IsNetworkAvailable(); }
bool isFacebookLoginStored() { return settings().getString(protocol::kLoginKindKey) == protocol::kFacebookLogin; }

// Replaces the stored login, which a guest's is then no longer.
void storeLoginKind(std::string_view kind) {
  settings().setString(protocol::kLoginKindKey, kind);
  settings().setString(kGuestLoginKey, "");
  settings().flush();
}

// The token goes to the protected store, the two ids to the ordinary settings. Those are not
// flushed here; storeLoginKind() does it when fbLoginDone() gets that far.
void storeFacebookAccount() {
  const FacebookHandler& facebook = FacebookHandler::getInstance();
  engine::protectedStore().setString(protocol::kFacebookTokenKey, facebook.getAccessToken());
  engine::protectedStore().flush();
  settings().setString(kFacebookThirdPartyIdKey, facebook.getThirdPartyId());
  settings().setString(protocol::kFacebookUserIdKey, facebook.getUserId());
}

void eraseSecrets(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) engine::protectedStore().erase(key);
  engine::protectedStore().flush();
}

// With no default, a compiler can warn of a state left out; the last return serves a value outside
// the enumeration.
const char* describe(JabberState state) {
  switch (state) {
    case JabberState::None:
    case JabberState::Closed:
      return "Logged Out";
    case JabberState::Connecting:
      return "Connecting...";
    case JabberState::LoggingIn:
      return "Logging In...";
    case JabberState::LoggedIn:
      return "Logged In";
  }
  return "";
}

// Empty for an error that the player is not told of.
std::string describe(XmppError error, int subCode) {
  // The sub-code matters for two errors: it tells a sign-in elsewhere from other stream errors,
  // and it is printed in hexadecimal for TLS, where 26 reads 0x1a.
  switch (error) {
    case XmppError::Stream:
      return subCode == kStreamErrorConflict
                 ? "This user has signed in from some other location."
                 : "Unable to connect or disconnect from the server. Check your connection settings.";
    case XmppError::Version:
      return "This version of Jabber running on the remote sever is not supported.";
    case XmppError::Unauthorized:
      return "User is not authorised (Check your user name and password)";
    case XmppError::Tls:
      return base::format(
          "TLS could not be negotiated. Error code (0x%x). To continue select \"Ignore bad certificate\" in the "
          "advanced tab of the login settings dialog.",
          static_cast<unsigned>(subCode));
    default:
      return {};
  }
}

}  // namespace

// --- Logging in

void LoginFlow::checkForDirectFBLogin() {
  // After an error the same login would only fail again, for ever, behind a dialog that cannot be closed.
  if (std::exchange(m_skipDirectLogin, false) || !isFacebookLoginStored()) return m_dialogs.removeLoadingDialog();

  const auto showProgress = [this] { m_dialogs.showMessageDialog(POPUP_CONNECTION_STATUS, "Logging In"); };
  // Registered before the login starts. The progress is shown at once on the present screen and
  // again when the next scene has been created.
  onceOn(kSceneCreated, [this, showProgress] {
    m_dialogs.removeLoadingDialog();
    showProgress();
  });
  showProgress();
  tasks().DoLogin();
}

void LoginFlow::doFBLogin() {
  FacebookHandler::getInstance().login(kFacebookPermissions, [this](bool success) {
    if (success) {
      zelvo::AnalyticsHandler::getInstance().logEvent("FACEBOOK connected Successfully");
      // Has to precede fbLoginDone(), which starts the login to the game server.
      storeFacebookAccount();
    } else {
      m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Error Logging into facebook", kErrorSeconds);
    }
    fbLoginDone(success);
  });
}

void LoginFlow::fbLoginDone(bool success) {
  // With a session already running the result is dropped, and the stored kind, the pending flag
  // and the loading dialog stay untouched.
  if (session().IsLoggedIn()) return;
  m_socialLoginPending = false;
  // A failure stores an empty kind, so checkForDirectFBLogin() will not try a social login on its
  // own.
  storeLoginKind(success ? protocol::kFacebookLogin : "");
  m_dialogs.removeLoadingDialog();
  if (success) {
    tasks().DoLogin();
  } else if (director().content<MainMenuScene>()) {
    m_scenes.showLoginScene();
  }
}

// Does not open the social login itself. The flag is set before the logout, so that OnLoggedOut()
// finds it and goes on to doFBLogin() instead of the login scene.
void LoginFlow::facebookLogin() {
  m_socialLoginPending = true;
  settings().setString(protocol::kLoginKindKey, "");
  session().DoLogout(true);
}

void LoginFlow::startGuestScene() {
  if (auto* login = director().content<LoginScene>()) {
    // The tag is how giveUp() finds out that the chooser is open.
    login->add(AvatarLayer::createLayer(), {.z = kAvatarChooserZ, .tag = tag::kAvatarChooser});
  }
}

void LoginFlow::doGuestLogin() {
  // While a session is still up this call does no more than end it; the guest kind is not stored,
  // and the guest login takes another call.
  if (!session().IsLoggedOut()) return tasks().doLogoutApp(true);
  settings().setString(protocol::kLoginKindKey, protocol::kGuestLogin);
  settings().flush();
  tasks().DoLogin();
  zelvo::AnalyticsHandler::getInstance().logEvent("User loggedIn as Guest");
}

void LoginFlow::OnStateChange(JabberState state) {
  m_dialogs.showMessageDialog(POPUP_CONNECTION_STATUS, describe(state));
}

void LoginFlow::OnLoggedIn() {
  zelvo::PushNotificationHelper::getInstance().EnablePushNotification();
  // A login that worked gives the next loss of connection its full number of automatic attempts.
  m_reloginAttempts = 0;
  const std::string id = settings().getString(isFacebookLoginStored() ? protocol::kFacebookUserIdKey : kGuestLoginKey);
  // A provisional record without a name, so that the JID is known at once. Friends replaces it
  // when the player's own entry arrives in the friend list.
  m_player.setMineInfo(std::make_shared<CFriend>("", id, session().GetMyJid().str(), "offline"));

  requestSessionData();
  showSceneAfterLogin();
  m_dialogs.removeInputDialog(POPUP_NETWORK_RETRY);
  m_dialogs.removeMessageDialog();
  // Comes after the removals above, which would otherwise close this message too.
  m_dialogs.showMessageDialog(POPUP_FETCHING, "Fetching Info from Server..");
}

// From the login scene the player moves on to the main menu; a menu already open is just brought
// up to date. A game scene without a game object is left alone.
void LoginFlow::showSceneAfterLogin() {
  if (director().content<LoginScene>()) {
    m_scenes.showMainScene();
  } else if (auto* menu = director().content<MainMenuScene>()) {
    menu->updateFbIcon();
    menu->refreshPlayerAvatar();
    menu->updateChips();
  } else if (director().content<GameScene>() && m_table.getGameObject()) {
    // The board has missed pushes. If its table is still running, the rejoin builds it afresh.
    m_scenes.showMainScene();
    CurrentTable::destroyJoinedBoard();
  }
}

// --- Logging out

void LoginFlow::doFBLogOut() {
  // The stored kind, the user name and the saved credentials go before the logout starts, so
  // nothing is left for a later automatic login to use.
  storeLoginKind("");
  session().GetSettings().user.clear();
  eraseSecrets({protocol::kXmppUserKey, protocol::kXmppPasswordKey});
  FacebookHandler::getInstance().logout();
  dologout();
}

void LoginFlow::dologout() {
  // A stored social id means there is an account to forget. The pending flag goes with it, so that
  // OnLoggedOut() shows the login scene rather than opening the social login again.
  if (!settings().getString(protocol::kFacebookUserIdKey).empty()) {
    for (const std::string_view key : kFacebookSessionKeys) settings().setString(key, "");
    settings().flush();
    eraseSecrets({protocol::kFacebookTokenKey});
    m_socialLoginPending = false;
  }
  tasks().GetFriendStore().ClearStore();
  tasks().doLogoutApp(true);
}

// Drops what belonged to the session, then takes one of three ways: an error leads to the login
// scene with a message, the player's own logout to the social login or the login scene, and any
// other loss to an automatic login.
void LoginFlow::OnLoggedOut(XmppError error, int subCode, bool byUser) {
  session().Clear(false);
  tasks().setNULLtoFriendStore();
  m_player.setMineInfo(nullptr);
  forgetSessionData();

  // Tested before byUser, so a logout that the player asked for but that ended in an error is
  // still reported as an error.
  if (error != XmppError::None) return onSessionError(error, subCode);
  if (byUser) return m_socialLoginPending ? doFBLogin() : m_scenes.showLoginScene();

  if (auto* scene = director().content<GameScene>()) scene->pause();
  // Handed to the timers instead of being called from within this handler.
  director().timers().scheduleOnce("reloginAttempt", engine::Seconds::zero(), [this] { reloginAttempt(); });
}

void LoginFlow::onSessionError(XmppError error, int subCode) {
  session().GetSettings().user.clear();
  // Someone has signed in elsewhere with this account. The full logout removes the saved
  // credentials, which keeps this device from going straight back in.
  if (error == XmppError::Stream && subCode == kStreamErrorConflict) doFBLogOut();
  // Used up by the next checkForDirectFBLogin(), so one automatic login is skipped and later ones
  // are not.
  m_skipDirectLogin = true;
  const std::string message = describe(error, subCode);
  // An error without a text changes nothing here, so a message kept earlier is still shown.
  m_message.setLastMessageToShow(message, POPUP_TIMED_ERROR);  // The login scene shows it again as it enters.
  m_scenes.showLoginScene();
  // After the login scene is asked for, which closes the timed dialog: until it enters, the screen that is still up
  // shows the message.
  if (!message.empty()) m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, message, kErrorSeconds);
}

// --- Getting a lost session back

void LoginFlow::reloginAttempt() {
  // Counted even without a network. The first two attempts log in when there is one; the third
  // finds 3 > 2 and asks the player. The count goes back to zero in OnLoggedIn().
  ++m_reloginAttempts;
  if (hasNetwork() && m_reloginAttempts <= kMaxAutomaticRelogins) return tasks().DoLogin();
  showNetworkRetryDialog();
}

void LoginFlow::showNetworkRetryDialog() {
  m_dialogs.removeInputDialog(POPUP_RATE_US);
  // The question is dropped if the connection has come back in the meantime.
  if (hasNetwork() && session().IsLoggedIn()) return;

  m_dialogs.removeMessageDialog();
  const auto onAnswer = [this](bool wantsRetry) {
    m_dialogs.removeMessageDialog();
    // Closed before the answer is acted on: retry() may open the same dialog again, and closing it
    // afterwards would take the new one away.
    m_dialogs.removeInputDialog(POPUP_NETWORK_RETRY);
    wantsRetry ? retry() : giveUp();
  };
  m_dialogs.showMessageDialogWithPositiveNegativeButtons(
      POPUP_NETWORK_RETRY, "There is a problem with your internet connection. Do you want to Retry ?", onAnswer);
}

void LoginFlow::retry() {
  if (session().IsLoggedIn()) return;
  // Still offline, so the player is asked again; this repeats until there is a network or the
  // player gives up.
  if (!hasNetwork()) return showNetworkRetryDialog();
  if (director().content<LoginScene>()) return m_scenes.showLoginScene();
  // Before the first scene, in the menu and in a game the login starts directly. On a scene other
  // than these nothing happens.
  if (!director().runningScene() || director().content<MainMenuScene>() || director().content<GameScene>()) {
    tasks().DoLogin();
  }
}

// Leaves the player somewhere usable without a session. The login scene is reloaded only to get
// rid of an open avatar chooser, a game gives way to the main menu, and the menu itself stays.
void LoginFlow::giveUp() {
  if (const auto* login = director().content<LoginScene>()) {
    if (login->childByTag<AvatarLayer>(tag::kAvatarChooser)) m_scenes.showLoginScene();
  } else if (director().content<GameScene>()) {
    // The board is dropped only while offline; if the network is back, it is left in place.
    if (!hasNetwork() && m_table.getGameObject()) CurrentTable::destroyJoinedBoard();
    m_scenes.showMainScene();
  }
}

}  // namespace app
