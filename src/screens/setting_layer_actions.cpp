// The settings screen's rows, and what each does.

#include "app/settings_keys.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/server_switch.h"
#include "screens/setting_layer.h"
#include "screens/web_view_layer.h"
#include "services/game_sound_manager.h"

using namespace screens;
using engine::settings;
using VYN_Tasks::GameConfigStruct;

namespace {

constexpr const char* kTutorial = "TUTORIAL";
constexpr const char* kHelp = "HELP AND SUPPORT";
constexpr const char* kTerms = "TERMS AND CONDITIONS";
constexpr const char* kRateUs = "RATE US";

void reportOption(const char* name) { AppShell::logAnalyticsEvent("Setting_Screen_Options", {{"Setting Name", name}}); }

}  // namespace

void SettingLayer::pushLabelNames() {
  m_switches = {{GameSoundManager::kMusicKey, CellInfo::Kind::Switch, 1},
                {GameSoundManager::kEffectsKey, CellInfo::Kind::Switch, 2},
                {GameSoundManager::kVibrationKey, CellInfo::Kind::Switch, 3}};
  m_buttons = {{kTutorial}, {kHelp}, {kTerms}, {kRateUs}, {kLogout}};
}

void SettingLayer::toggleButtonCallback(const std::string& name) {
  playClick();
  const std::string key = base::toUpper(name);
  const bool on = !settings().getBool(key, true);
  const auto flip = [&] { settings().setBool(key, on); };

  // The sound switches are reported before they flip.
  const GameSoundManager& sound = GameSoundManager::getInstance();
  if (key == GameSoundManager::kMusicKey) {
    reportOption("Music Button");
    flip();
    on ? sound.playMainMenuBgMusic() : sound.stopBackgroundMusic();
  } else if (key == GameSoundManager::kVibrationKey) {
    reportOption("Vibration Button");
    flip();
    if (on) sound.playVibration();
  } else if (key == GameSoundManager::kEffectsKey) {
    reportOption("Sound Effect Button");
    flip();
  } else if (key == app::kDebugMessagesKey) {
    flip();
    on ? shell().showDebugMessage() : AppShell::removeAllNotifications();
  } else if (key == protocol::kTestServerKey) {
    flip();
    useServer(chosenServer());
    VYN_Tasks::TasksManager::getInstance().doLogoutApp(true);
  } else {
    flip();
  }
  settings().flush();
  engineLog(base::format("toggle button called for %s", key.c_str()));
}

void SettingLayer::settingButtonCallback(const std::string& caption) {
  playClick();
  if (caption == kTutorial) {
    showWebView(shell().configured(&GameConfigStruct::tutorial, ""), caption);
    return reportOption("Tutorial");
  }
  if (caption == kHelp) {
    shell().shareViaMail();
    return reportOption("Help and Support");
  }
  if (caption == kTerms) {
    showWebView(shell().configured(&GameConfigStruct::tnc, ""), caption);
    return reportOption("Terms And Conditions");
  }

  shell().resetPopUpWhenSwitchingScenes();
  if (!requireOnline()) return;
  if (caption == kRateUs) {
    reportOption("Rate_Us Button");
    shell().showRateUsLayer(shell().configured(&GameConfigStruct::ratemsg, ""));
  } else if (caption == kSocialLogin) {
    shell().facebookLogin();
    reportOption("Login With Facebook Button");
    shell().removeAllLayerPtrs();
  } else if (caption == kLogout) {
    if (AppShell::isLoggedInViaGuest()) return shell().showMessageDialog(POPUP_ERROR, "Guest cannot be Logged out");
    AppShell::logAnalyticsEvent("Facebook_logout");
    shell().doFBLogOut();
  }
}

void SettingLayer::showWebView(const std::string& url, const std::string& title) {
  WebViewLayer::open(url, title, app::layer_source::kSettings);
}

void SettingLayer::backButton() {
  playClick();
  shell().removeAllLayerPtrs();
}

void SettingLayer::playerDetailSelector() { showOwnProfile(); }

void SettingLayer::menuCloseCallback() { engine::director().end(); }
