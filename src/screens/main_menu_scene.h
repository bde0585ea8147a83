#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "ui/modal_layer.h"

namespace screens {
class PlayerHeader;
class ServerSwitchPanel;
}  // namespace screens

// The lobby's home screen. The shell opens its overlays and tells it when the player's data change.
class MainMenuScene : public ui::ModalLayer {
 public:
  // It takes keys only once it is built.
  MainMenuScene() : ModalLayer({}, Keys::kWhenTaken) {}
  static std::unique_ptr<MainMenuScene> create() { return std::make_unique<MainMenuScene>(); }
  static std::unique_ptr<engine::Scene> createScene() { return engine::Scene::with(create()); }
  // The classic table picker opens as soon as the menu is on the stage.
  static std::unique_ptr<engine::Scene> createSceneWithTableSelectionLayer();

  // These show what the shell knows now. The menu must be on the stage.
  void refreshPlayerAvatar();
  void updateFbIcon();
  void updateChips();
  void updatePlayButton();
  // Shows the badge with the stored count, or hides it and resets the count.
  void setAchievementNotification(bool show);

  // A screen that one of these buttons opens enables them again when it closes.
  void setStatusPlayButton(bool enabled);
  void setStatusInviteButton(bool enabled);

  // Open the table picker of each mode, without its tutorial.
  void playButtonCallback();
  void playInfiniteButtonCallback();
  void onJoinTableSuccess();
  static void showWebView(const std::string& url, const std::string& title, const std::string& source);

  // The buttons.
  void playButton();
  void playInfiniteButton();
  static void storeButtonSelector();
  static void playerDetailSelector();
  void facebookLogin();
  static void leaderBoardButtonSelector();
  // `source` is "invite" or "challenge".
  void inviteButtonSelector(const std::string& source);
  static void settingSelector();
  static void achievementButtonSelector();

  // Entries that no button of this version leads to.
  void switchServerPressed();
  void createPromoBaner();
  static void promoBannerSelector();
  static void notificationCentreSelector();
  void publicButtonSelector();
  static void privateButtonSelector() {}
  static void OnOpenProfilerPressed() {}
  void guestLogin();
  void onLoggedInSuccess();
  static void checkForAutologIn();
  static void menuCloseCallback();

 private:
  struct PlayButton {
    engine::MenuItem* item = nullptr;
    engine::Label* caption = nullptr;
  };

  void onEnter() override;
  void onBackKey() override;

  void createTitles();
  void createBottomButtons();
  void createPlayButtons();
  void createChallengeButton(float x);
  void createServerChangeEditBox();
  void runMainMenuAnimation();

  void showTutorial(const char* seenKey, const std::string& url, const char* title);

  screens::PlayerHeader* m_header = nullptr;
  screens::ServerSwitchPanel* m_serverPanel = nullptr;
  // The panel's opener, for developers to show and enable by hand; no screen holds it.
  std::unique_ptr<engine::MenuItem> m_switchButton;
  engine::Node* m_playPicture = nullptr;
  std::array<PlayButton, 2> m_playButtons;
  engine::MenuItem* m_challengeButton = nullptr;  // Null for a guest.
  engine::MenuItem* m_facebookButton = nullptr;
  engine::MenuItem* m_leaderboardButton = nullptr;
  engine::MenuItem* m_inviteButton = nullptr;
  engine::MenuItem* m_settingsButton = nullptr;
  engine::MenuItem* m_achievementButton = nullptr;
  engine::Node* m_badge = nullptr;
  engine::Label* m_badgeCount = nullptr;
};
