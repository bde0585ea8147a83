/*
 * Exercises the main menu and what opens from it: tutorial page, slides, daily bonus, pop-ups and
 * the server switch. Most tests reach a calm menu first, push a wallet into the shell to change
 * what the server offers, tap, and check the shown texts. What a button does depends on that last
 * push: with boards CLASSIC leads to the picker, without them it explains itself. Layout tests
 * compare nodes in their parent's coordinates. Only the tests of the tutorial page enter without
 * the helper that marks the tutorials as seen.
 */
#include <tuple>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/layer.h"
#include "engine/scroll_view.h"
#include "engine/texture.h"
#include "protocol/table/settings_keys.h"
#include "screens/main_menu_scene.h"
#include "screens/slider_page_view.h"
#include "services/game_helper.h"
#include "session/jabber.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class MainMenuTest : public ScreenTest {
 protected:
  // Works only while the main menu is the running content, as the result is dereferenced
  // unchecked.
  static MainMenuScene& menu() { return *engine::director().content<MainMenuScene>(); }
};

TEST_F(MainMenuTest, TheTutorialPageComesOnceAndLeadsOnToThePicker) {
  // Not reachMenuAsGuest(), which would set the tutorial flags and so suppress the page under
  // test.
  enterAsGuest();
  shell().OnPlayerUpdateMoneyReceived(wallet());
  player().wait(1.5s);
  player().tap("CLASSIC");
  EXPECT_TRUE(shows("CLASSIC MODE TUTORIAL"));
  EXPECT_EQ(clicksOf([&] { player().tap(picture("profile_close_button")); }), 1);
  EXPECT_TRUE(shows("BOOT AMOUNT:"));

  // Back from the picker the same button goes straight to it, so closing the page once was enough
  // to mark it as seen.
  player().back();
  player().tap("CLASSIC");
  EXPECT_TRUE(shows("BOOT AMOUNT:"));
  EXPECT_FALSE(shows("TUTORIAL"));
}

// On the page's bar the turning icon and the close button lie in front of the title.
TEST_F(MainMenuTest, TheTutorialPagesIconAndCloseButtonStandOnItsBar) {
  enterAsGuest();
  shell().OnPlayerUpdateMoneyReceived(wallet());
  player().wait(1.5s);
  player().tap("CLASSIC");
  const engine::Node& icon = *nodeShowing("loadingicon");
  EXPECT_EQ(icon.z(), 10106);
  EXPECT_EQ(icon.tag(), 10106);
  const engine::Node& bar = *icon.parent();
  EXPECT_EQ(bar.size(), (engine::Size{engine::visibleSize().width, 67}));

  const engine::Node& close = *nodeShowing("profile_close_button")->parent();
  EXPECT_EQ(close.parent(), &bar);
  EXPECT_EQ(close.z(), 1000);
  EXPECT_FLOAT_EQ(close.scale(), 0.8f);
  // The button stands half its width in from the bar's right end and at half the bar's height of
  // 67.
  EXPECT_EQ(close.position(), (engine::Vec2{bar.width() - close.width() / 2, 67 / 2.0f}));
}

TEST_F(MainMenuTest, TheDailyBonusDimsTheMenuBehindItsBoard) {
  reachMenuAsGuest();
  shell().showDailyBonusLayer({.today = 1, .days = {{.amount = 100}}});
  const engine::Node& board = *nodeShowing("dailybonus_placeholder");
  // The board is a child of the shade, so the two come and go together. An opacity of 200 out of
  // 255 darkens the menu but leaves it visible.
  const auto* shade = dynamic_cast<const engine::ColorLayer*>(board.parent());
  ASSERT_NE(shade, nullptr);
  EXPECT_EQ(shade->color(), engine::color::kBlack);
  EXPECT_EQ(shade->opacity(), 200);
  EXPECT_EQ(shade->size(), engine::visibleSize());
}

TEST_F(MainMenuTest, TheServerNamesAndHidesThePlayButtons) {
  reachMenuAsGuest();
  // Places are sorted from the top down, so the second of the two play icons is the lower one;
  // at() throws if there are fewer than two.
  const float lowerPlace = placesOf("playicon").at(1).y;
  VynPlayerUpdateMoneyStruct push = wallet();
  push.playButton1 = {.name = "Quick", .mode = "classic", .show = true};
  push.playButton2 = {.name = "Other", .mode = "infinite", .show = false};
  shell().OnPlayerUpdateMoneyReceived(push);

  ASSERT_EQ(placesOf("playicon").size(), 1u);
  // With the second button hidden, the first takes the lower place and does not leave a gap there.
  EXPECT_FLOAT_EQ(placesOf("playicon")[0].y, lowerPlace);
  player().tap("QUICK");
  EXPECT_TRUE(shows("BOOT AMOUNT:"));
}

// A large amount runs over the coin and the plus at its full size.
TEST_F(MainMenuTest, TheCoinsStandAtTheirPlaceOnTheStoreButtonAtTheirSize) {
  reachMenuAsGuest();
  // The second amount has twelve digits, to make the text long. The expected text comes from the
  // same helper for both, so the test fixes place and size, not the format.
  for (const char* money : {"5000", "123456789012"}) {
    const std::string shown = GameHelper::getChipsInShortFormat(base::toInt64(money));
    VynPlayerUpdateMoneyStruct push = wallet();
    push.money = money;
    shell().OnPlayerUpdateMoneyReceived(push);
    player().wait(1s);
    // The button pulses, so its bounds are read together with the label's and every expectation is
    // a share of them.
    const engine::Rect button = boundsOf("store_button", true);
    const engine::Rect coins = boundsOf(shown);
    EXPECT_NEAR(coins.centre().x, button.left() + 0.515f * button.size.width, 0.5) << money;
    EXPECT_NEAR(coins.centre().y, button.bottom() + 0.4f * button.size.height, 0.5) << money;
    // Drawn at its size, on a button that pulses.
    const float pulse =
        button.size.width / engine::pictureSize("main_menu/VynLorba_newmainmenu_store_button.png").width;
    EXPECT_NEAR(coins.size.width, pulse * naturalSize(shown, 25).width, 0.5) << money;
  }
}

TEST_F(MainMenuTest, ButtonsExplainWhatIsMissing) {
  reachMenuAsGuest();
  player().tap("ENDLESS");
  EXPECT_FALSE(shows("PLAY")) << "there is no offer";
  // An empty list drops the private tables but the public one of 1000 stays, and CLASSIC still
  // answers that it is fetching boards.
  VynPlayerUpdateMoneyStruct push = wallet({});
  push.infiniteModeError = "Too few coins";
  shell().OnPlayerUpdateMoneyReceived(push);

  const std::pair<host::Target, const char*> cases[] = {
      {"CLASSIC", "We are Fetching Available Boards, Please Try again"},
      {"ENDLESS", "Too few coins"},
      {picture("leaderboard_button"), "Login via Facebook to access Leaderboard"},
      {picture("invite_button"), "Fetching Information..."},
      {picture("store_button"), "Sorry!! No Product"}};
  for (const auto& [button, answer] : cases) {
    player().tap(button);
    player().see(answer, 1s);
    // The pop-up has to be gone before the next turn, or the next button would be tapped behind
    // it.
    shell().resetPopUpWhenSwitchingScenes();
    player().gone(answer, 2.2s);
  }
}

// A source that an earlier screen left behind (a challenge from the invite screen that was played, say) does not
// steer the back button of what the menu's dialogs open.
TEST_F(MainMenuTest, WhatTheMenusDialogsOpenGoesBackToTheMenu) {
  reachMenuAsGuest();
  // BUY needs something to sell; with no product the store button only answers with an apology.
  offerProducts({{.productId = "small", .name = "10,000 Coins", .price = "Rs. 10"}});
  VynPlayerUpdateMoneyStruct push = wallet({});
  push.infiniteModeError = "Too few coins";
  shell().OnPlayerUpdateMoneyReceived(push);

  // The order counts: the first turn adds the boards to the push for good, so CLASSIC would no
  // longer give its message if it came second.
  const std::tuple<const char*, const char*, host::Target, host::Target> cases[] = {
      {"CLASSIC", "We are Fetching Available Boards, Please Try again", picture("popup_accept_button"), "BOOT AMOUNT:"},
      {"ENDLESS", "Too few coins", "BUY", picture("store_title")},
  };
  for (const auto& [button, answer, accept, opened] : cases) {
    // Set anew on each turn, just before the tap, so that each dialog starts with the stale source
    // in place.
    shell().setCurrentLayerSource("Invite_Layer");
    player().tap(button);
    player().see(answer, 1s);
    // The boards arrive while the pop-up is still open, so accepting it finds them and can open
    // the picker.
    push.tableCosts = wallet().tableCosts;
    shell().OnPlayerUpdateMoneyReceived(push);
    player().tap(accept);
    player().see(opened, 1s);
    player().back();
    player().wait(1s);
    EXPECT_FALSE(shows("SHARE CODE:")) << button;
    EXPECT_TRUE(shows("CLASSIC")) << button;
  }
}

// On the profile button the picture comes first, then "level" and the level beside it, and the name stands in front.
TEST_F(MainMenuTest, TheHeadersLabelsComeInTheirOrderWithTheNameInFront) {
  reachMenuAsGuest();
  const engine::Node& profile = *nodeShowing(menu(), "profile_placeholder_bg")->parent();
  const engine::Size p = profile.size();
  std::vector<std::pair<std::string, Placed>> labels;
  // Only direct children that are labels are kept, in drawing order, so the comparison covers
  // their sequence as well as their places.
  for (const engine::Node* child : profile.children()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(child))
      labels.emplace_back(label->text(), Placed::of(*label));
  }
  const std::vector<std::pair<std::string, Placed>> expected = {
      {"level", {.points = 24, .at = {0.4f * p.width, p.height + 12}}},
      {shell().getMyLevel(), {.points = 24, .at = {0.8f * p.width, p.height + 12}}},
      {base::toUpper(shell().getMyName()), {.points = 27, .at = {0.5f * p.width, 1.3f * p.height}, .z = 1}},
  };
  EXPECT_EQ(labels, expected);
}

TEST_F(MainMenuTest, OfflineOnlyTheSettingsOpen) {
  constexpr const char* kRetry = "There is a problem with your internet connection. Do you want to Retry ?";
  reachMenuAsGuest();
  standIns().setNetwork(false);
  // Gives the menu time to notice that the network is gone before the first button is tried.
  player().wait(1s);
  for (const host::Target& button :
       {host::Target("CLASSIC"), host::Target("ENDLESS"), picture("store_button"), picture("profile_placeholder_bg"),
        picture("facebook_button"), picture("leaderboard_button"), picture("invite_button"),
        picture("achievement_button")}) {
    // Clears the pop-up of the turn before. Otherwise the same text would still be shown and the
    // next button would pass without doing anything.
    shell().resetPopUpWhenSwitchingScenes();
    player().gone(kRetry, 1s);
    player().tap(button, 1s);
    player().see(kRetry, 1s);
  }
  shell().resetPopUpWhenSwitchingScenes();
  player().tap(picture("settings_button"));
  EXPECT_TRUE(shows("MUSIC :"));
}

TEST_F(MainMenuTest, TheServerSwitchActsOnlyOnAnotherServer) {
  reachMenuAsGuest();
  EXPECT_EQ(nodeShowing(menu(), "switchServer"), nullptr) << "the panel's opener is on no screen";
  // Called directly because no button leads here; the search above covers hidden nodes too.
  menu().switchServerPressed();
  // The fields still name the current server, so the press clicks but the login stays.
  EXPECT_EQ(clicksOf([&] { player().tap("Switch"); }), 1);
  settle();
  EXPECT_TRUE(CJabber::getInstance().IsLoggedIn());

  // Read into 16 bits, a port beyond 65535 would point at another port.
  player().tap("PORT");
  // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, a port that looks valid. The entry
  // must be ignored and the login kept.
  player().type("70000");
  player().tap("Switch");
  settle();
  EXPECT_TRUE(CJabber::getInstance().IsLoggedIn());

  support::FakeXmppServer other;
  // The stored password belongs to the old server, so a real switch has to remove it; putting one
  // there first makes the later check meaningful.
  engine::protectedStore().setString(protocol::kXmppPasswordKey, "secret");
  player().tap("PORT");
  player().type(std::to_string(other.port()));
  player().tap("Switch");
  EXPECT_EQ(CJabber::getInstance().GetSettings().server.port(), other.port());
  EXPECT_FALSE(engine::protectedStore().has(protocol::kXmppPasswordKey));
  // The settings change at once, but the old connection closes a little later, so the test waits
  // for it.
  player().until([&] { return !wire.isConnected(); }, "the logout", 2s);
}

// The strip, the pages and SKIP stand in front at z 10; SKIP takes a fifth of the strip, with its caption in its
// middle.
TEST_F(MainMenuTest, TheSlidesPartsStandAtTheirPlaces) {
  reachMenuAsGuest();
  const SliderPageView& slides = menu().add(SliderPageView::createPageView(), {.z = 10});
  const engine::Size strip = engine::pictureSize("tutorial/Vyn_tutorial_swipe_next_black.png");
  EXPECT_EQ(nodeShowing("swipe_next_black")->z(), 10);

  const engine::PageView* pages = slides.child<engine::PageView>();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->z(), 10);
  EXPECT_EQ(pages->color(), engine::color::kGrey);

  const engine::Node& skip = *nodeShowing("skipLabelSprite")->parent();
  EXPECT_EQ(skip.z(), 10);
  EXPECT_EQ(skip.size(), (engine::Size{0.2f * strip.width, strip.height}));
  // Measured from the lower right: the area ends 30 short of the right edge and 10 above the
  // bottom.
  EXPECT_EQ(skip.position(), (engine::Vec2{slides.width() - skip.width() / 2 - 30, skip.height() / 2 + 10}));
  EXPECT_EQ(nodeShowing("SKIP")->position(), skip.centre());
}

TEST_F(MainMenuTest, TheSlidesEndInCloseWhichOpensThePicker) {
  reachMenuAsGuest();
  shell().OnPlayerUpdateMoneyReceived(wallet());
  menu().add(SliderPageView::createPageView(), {.z = 10});
  // Eight swipes lead from the first page to the ninth. The check comes before each swipe, so it
  // covers the first eight pages, and the last one is looked at after the loop.
  for (int swipe = 0; swipe < 8; ++swipe) {
    EXPECT_TRUE(shows("SKIP") && shows("SWIPE FOR NEXT"));
    player().drag({560, 500}, {80, 500});
    player().wait(0.6s);
  }
  EXPECT_TRUE(shows(picture("vynTutorial-09")));
  EXPECT_FALSE(shows("SWIPE FOR NEXT"));
  EXPECT_EQ(clicksOf([&] { player().tap("CLOSE", 1s); }), 1);
  EXPECT_TRUE(shows("BOOT AMOUNT:"));
}

}  // namespace
}  // namespace screens_test
