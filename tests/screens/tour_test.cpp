#include <cmath>
#include <cstdio>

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

// The circle reaches across the screen but for half an avatar and a margin, on a wide screen too, where it runs past
// the top and the foot.
TEST_F(LobbyTour, TheAvatarsStandOnACircleAsWideAsTheScreen) {
  options.frameSize = {1280, 960};
  waitForLoginButtons();
  player().tap("LOGIN AS GUEST");
  player().wait(2s);
  const engine::Size screen = engine::visibleSize();
  const float radius = 0.5f * screen.width - 0.5f * boundsOf("profile_placeholder_bg", true).size.width - 10;
  // Those that the circle takes past the screen's edges are not drawn.
  int shown = 0;
  for (const host::ShownNode& node : host::shownNodes()) {
    int number = 0;
    if (std::sscanf(node.picture.c_str(), "avatar_%d.png", &number) != 1) continue;
    ++shown;
    const double angle = engine::radians(36.0 * (number - 1));
    EXPECT_NEAR(node.bounds.centre().x, screen.width / 2 + radius * std::cos(angle), 1) << number;
    EXPECT_NEAR(node.bounds.centre().y, screen.height / 2 + radius * std::sin(angle), 1) << number;
  }
  EXPECT_GE(shown, 6);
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
