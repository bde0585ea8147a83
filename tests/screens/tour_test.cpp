#include "screens/avatar_layer.h"
#include "screens/main_menu_scene.h"
#include "screens/setting_layer.h"
#include "screens/shop_screen_layer.h"
#include "tests/screens/screen_test.h"

// On the practice server. Any picture that these screens name and the art lacks fails the test.
namespace screens_test {
namespace {

using SnakeLadder::GameMode;
using LobbyTour = support::GameTest;

TEST_F(LobbyTour, AGuestReachesBothKindsOfTable) {
  logInAsGuest();
  player().tap(picture("invite_button"));
  player().see("HAVE FRIEND'S CODE", 1s);
  player().back();
  for (const GameMode mode : {GameMode::Classic, GameMode::Infinite}) {
    joinTable(mode);
    player().back();
    player().wait(2s);
  }
  EXPECT_TRUE(shows("ASHA"));
}

TEST_F(LobbyTour, ASocialPlayerChallengesEveryFriendOnATallScreen) {
  options.frameSize = {720, 1560};
  logInSocially();
  EXPECT_FALSE(shows(picture("mainmenu_facebook_button")));
  player().tap(picture("challenge_button"));
  for (const char* button : {"SELECT ALL", "SEND", "PLAY"}) player().tap(button, 1s);
  player().see("GAME STARTS IN ");
}

TEST_F(LobbyTour, EveryAvatarCanBePickedOnAWideScreen) {
  options.frameSize = {1280, 960};
  waitForLoginButtons();
  player().tap("LOGIN AS GUEST");
  player().wait(2s);
  for (int number = 1; number <= 10; ++number) {
    const engine::Rect face = player().see(picture("avatar_" + std::to_string(number) + ".png"), 0s).bounds;
    EXPECT_TRUE(face.bottom() > 120 && face.top() < 870) << number;
  }
}

TEST_F(LobbyTour, WhatNoButtonLeadsToCanBeBuilt) {
  logInAsGuest();
  auto& menu = *engine::director().content<MainMenuScene>();
  menu.createPromoBaner();
  menu.guestLogin();
  menu.child<AvatarLayer>()->guestNameHolder();
  player().back();

  player().tap(picture("store_button"));
  menu.child<ShopScreenLayer>()->createTestInAppButton();
  EXPECT_TRUE(shows("Test IAP"));
  player().back();

  player().tap(picture("settings_button"));
  menu.child<SettingLayer>()->initPlayerInfo();
  menu.child<SettingLayer>()->runSettingLayerAnimation();
  player().wait(3s);
  EXPECT_TRUE(shows("Asha") && shows("Lv"));
}

}  // namespace
}  // namespace screens_test
