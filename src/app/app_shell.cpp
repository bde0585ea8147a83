/*
 * Joins the facets into one application object and reacts to the engine's life cycle and to the
 * network. A launch sets up the display and the first settings before the splash shows and the
 * session starts. While the application is in the background a network change only sets a flag,
 * which the return to the foreground reads to choose between a ping and a logout. In the
 * foreground a network that comes back leads towards a login, and one that is lost leads to a
 * retry dialog and a logout.
 */
#include "app/app_shell.h"

#include "app/settings_keys.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "engine/system_log.h"
#include "game/game_scene.h"
#include "integrations/analytics_handler.h"
#include "integrations/facebook_handler.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "services/device_helper.h"
#include "services/game_helper.h"
#include "services/game_sound_manager.h"
#include "session/jabber.h"

using engine::director;
using VYN_Tasks::TasksManager;

namespace {

constexpr engine::Size kDesignSize{640, 960};
constexpr double kFramesPerSecond = 60;

constexpr std::string_view kInstalledKey = "FIRSTINSTALL";
// These start as false, unlike `kFirstTimeUserKey`, which starts as true. A key added here does
// not reach an installation that has already stored `kInstalledKey`.
constexpr std::string_view kOffAtInstall[] = {
    protocol::kTestServerKey,    app::kFirstTimeLoginKey,   app::kFirstTimeAvatarKey, app::kFirstTimeMainSceneKey,
    app::kFirstTimeTableKey,     app::kFirstSessionKey,     app::kFirstGameKey,       app::kFirstTimeResultKey,
    app::kUnreadAchievementsKey, app::kFirstTimeNagmaniKey,
};

bool hasNetwork() { return zelvo::DeviceHelper::getInstance().IsNetworkAvailable(); }

// Whether a login has been tried since the launch or the last error.
bool knowsUser() { return !CJabber::getInstance().GetSettings().user.empty(); }

void setUpDisplay() {
  director().setKeepScreenOn(true);
  // A view that exists already is kept. There has to be one before the frame size is read below.
  if (!director().hasView()) director().createView("My Game");

  const engine::Size frame = director().frameSize();
  // The design is 960 / 640 = 1.5 times as tall as it is wide. A frame of 1080 x 2160 has a ratio
  // of 2, so the width is fixed and the spare room is in the height; one of 1536 x 2048 has about
  // 1.33, so the height is fixed instead.
  const bool tallerThanDesign = frame.height / frame.width > kDesignSize.height / kDesignSize.width;
  using enum engine::ResolutionPolicy;
  director().setDesignResolution(kDesignSize, tallerThanDesign ? kFixedWidth : kFixedHeight);
  director().setFrameInterval(engine::Seconds(1 / kFramesPerSecond));
}

void writeFirstInstallSettings() {
  engine::Settings& settings = engine::settings();
  // The marker makes this run once for each settings store, so later launches leave the player's
  // values alone.
  if (settings.getBool(kInstalledKey)) return;
  settings.setBool(kInstalledKey, true);
  settings.setBool(app::kFirstTimeUserKey, true);
  for (const std::string_view key : kOffAtInstall) settings.setBool(key, false);
  settings.setInt(app::kUnreadAchievementCountKey, 0);
  settings.flush();
}

}  // namespace

// Each `*this` stands for one of the facets that have been made before; the facets' constructors name which.
AppShell::AppShell()
    : CurrentTable(static_cast<LocalPlayer&>(*this)),
      KeptMessage(static_cast<DialogHub&>(*this)),
      SceneRouter(*this, *this),
      OverlayHost(static_cast<DialogHub&>(*this)),
      PlayerCards(*this, *this, *this, *this),
      Leaderboards(*this, *this, *this),
      Wallet(*this, *this, *this, *this),
      Achievements(*this, *this),
      Shop(*this, *this),
      Rewards(*this, *this, *this, *this),
      Sharing(*this, *this, *this, *this),
      Avatars(*this, *this, *this),
      TableFlow(*this, *this, *this, *this, *this, *this),
      Rejoin(*this, *this, *this),
      Friends(*this, *this),
      Challenges(*this, *this, *this, *this, *this),
      LoginFlow(*this, *this, *this, *this, *this) {
  // Set after all the facets are built, so `getDelegate()` does not give this object while their
  // constructors run.
  m_instance = this;
}

AppShell::~AppShell() {
  // The share bridge outlives the application object.
  ShareViaHandler::getInstance().removeListener(this);
  // Clears the pointer only if it is this object's own, so another shell that has taken its place
  // stays reachable.
  if (m_instance == this) m_instance = nullptr;
}

// --- The engine's hooks

engine::GlAttributes AppShell::glAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppShell::onLaunched() {
  setUpDisplay();
  writeFirstInstallSettings();
  FacebookHandler::getInstance().getRefferalCode(onInstallReferralCode);

  // Set before the session starts: as long as it holds, `onNetworkBack()` begins no login.
  setSplashStatus(true);
  showSplash();
  TasksManager::getInstance().initializeJabber();
  ShareViaHandler::getInstance().addListener(this);
  FacebookHandler::getInstance().activateApp();
  GameSoundManager::getInstance().preloadAllSounds();
  return true;
}

void AppShell::onEnterBackground() {
  // From here until the return, `onNetworkConnectivityChanged()` only records that something
  // changed.
  m_inBackground = true;
  noteTripToBackground();
  FacebookHandler::getInstance().deactivateApp();

  if (auto* scene = director().content<GameScene>()) {
    // Only a shop that was opened from the game is taken down, and every other layer goes with it.
    // A shop with another source stays.
    if (overlay(app::Overlay::Shop) && getCurrentLayerSource() == app::layer_source::kGameScene) removeAllLayerPtrs();
    scene->pause();
  }
  director().pause();
  engine::systemLog(engine::LogPriority::kDebug, "main", "In the background");
}

void AppShell::onEnterForeground() {
  // Has to be cleared before `resumeSession()`, which may call `onNetworkConnectivityChanged()`;
  // with the flag still set, that call would only record a change and do nothing about it.
  m_inBackground = false;
  FacebookHandler::getInstance().activateApp();
  resumeSession();
  resumeScene();
  // Cleared only now, because `resumeSession()` reads it.
  m_networkChangedInBackground = false;
  director().resume();

  // A session that is not logged out is resumed without a look at the network, so a lost one is
  // reported here. The login scene is left out.
  const bool needsServer = director().content<MainMenuScene>() || director().content<GameScene>();
  if (needsServer && !hasNetwork()) showNetworkRetryDialog();
}

// A session that is logged out is treated as if the present state of the network had just been
// reported. Otherwise a ping is enough when the network has stayed the same, and after a change a
// known user is logged out.
void AppShell::resumeSession() {
  CJabber& session = CJabber::getInstance();
  if (session.IsLoggedOut()) {
    onNetworkConnectivityChanged(hasNetwork());
  } else if (!m_networkChangedInBackground) {
    session.StartSinglePing();
  } else if (knowsUser()) {
    TasksManager::getInstance().doLogoutApp(false);  // Its socket belongs to the old network; a relogin follows.
  }
}

void AppShell::resumeScene() {
  if (director().content<LoginScene>()) {
    const std::string login = engine::settings().getString(protocol::kLoginKindKey);
    const bool isSocial = !login.empty() && login != protocol::kGuestLogin;
    // A social login that was under way when the player left is started again. A guest, or a
    // player who has chosen no account, stays at the choice.
    if (isSocial && !CJabber::getInstance().IsLoggedIn()) TasksManager::getInstance().DoLogin();
  } else if (director().content<GameScene>() && hasNetwork() && getGameObject()) {
    // The joined board is thrown away and the table synchronised anew. Without a network, or
    // without a kept table, the board is left as it is.
    destroyJoinedBoard();
    syncVYNTable("Please Wait! Creating Table");
  }
}

void AppShell::onApplicationWillTerminate() { CJabber::destruct(); }

// --- Reachability

void AppShell::onNetworkConnectivityChanged(bool available) {
  if (m_inBackground) {
    // A loss and a return count alike, as either may have cost the session its connection.
    m_networkChangedInBackground = true;
  } else if (available) {
    onNetworkBack();
  } else if (director().runningScene()) {
    showNetworkRetryDialog();
    if (CJabber::getInstance().IsLoggedIn()) TasksManager::getInstance().doLogoutApp(false);
  }
}

void AppShell::onNetworkBack() {
  // Comes before the check of the splash, so the dialog closes in any case.
  removeInputDialog(POPUP_NETWORK_RETRY);
  if (getSplashStatus()) return;
  // With a known user but no scene, the login scene comes first and no login is started here.
  if (knowsUser() && !director().runningScene()) return showLoginScene();

  // A guest who has not logged in yet gets the login scene, and so the choice of account.
  if (!knowsUser() && engine::settings().getString(protocol::kLoginKindKey) == protocol::kGuestLogin) {
    engine::settings().setString(protocol::kLoginKindKey, "");
  }
  TasksManager::getInstance().DoLogin();
}

// --- What spans several facets

void AppShell::requestSessionData() {
  askForActiveTable();
  askForGameRequests();
}

// Whatever a facet keeps for one login has to be dropped here, or the next player to log in would
// find it. The layers, dialogs and notifications go too, since they may still show the old data.
void AppShell::forgetSessionData() {
  forgetAchievements();
  forgetProductList();
  forgetAlerts();
  forgetFriendsLeaderBoard();
  forgetVcards();
  setMyLevel("1");

  removeAllLayerPtrs();
  removeMessageDialog();
  removeLoadingDialog();
  removeMessageDialogWithTimeout();
  removeAllNotifications();
}

void AppShell::onTableInfoRecieved(const VYN_Tasks::VYNTableInfoStruct& snapshot) {
  // A snapshot shows that the table was reached, so the count starts afresh for the next loss.
  resetRejoinAttempts();
  onTableSnapshot(snapshot);
}

// --- Helpers

void AppShell::logAnalyticsEvent(const std::string& name, const AnalyticsParams& params) {
  zelvo::AnalyticsHandler::getInstance().logEvent(name, params);
}

std::string AppShell::getTrimmedStringWithRange(std::string_view text, int range) { return base::shorten(text, range); }

bool AppShell::replace(std::string& text, std::string_view from, std::string_view to) {
  return GameHelper::replace(text, from, to);
}

std::wstring utf8_to_wstring(std::string_view text) {
  // Each code point is copied into one wide character, with no surrogate pairs.
  const std::u32string characters = base::decodeUtf8(text);
  return {characters.begin(), characters.end()};
}

std::string wstring_to_utf8(std::wstring_view text) {
  return base::encodeUtf8(std::u32string(text.begin(), text.end()));
}
