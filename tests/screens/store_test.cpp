#include <cmath>

#include "base/clock.h"
#include "game/game_scene.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

class StoreTest : public ScreenTest {
 protected:
  void SetUp() override {
    reachMenuAsGuest();
    // Marking a product as not visible does not keep it out of the store: the first test counts
    // two "BUY" buttons.
    offerProducts({{.productId = "small", .name = "10,000 Coins", .price = "Rs. 10"},
                   {.productId = "hidden", .name = "Chest", .visible = false}});
  }
  static void showBonus(int today, int days) {
    LoyaltyBonusStruct bonus{.today = today};
    // Each day has its own amount, 101 for day 1 and 107 for day 7, so a day can be found by its
    // text.
    for (int day = 1; day <= days; ++day) bonus.days.push_back({.amount = 100 + day});
    shell().showDailyBonusLayer(bonus);
  }
};

TEST_F(StoreTest, EachRowBuysItsProductEvenAfterANewCatalogue) {
  player().tap(picture("store_button"));
  EXPECT_THAT(host::shownTexts(), testing::IsSupersetOf({"10,000", "Coins", "Rs. 10"}));
  EXPECT_EQ(countOf("BUY"), 2);
  EXPECT_EQ(countOf("Chest"), 2);
  EXPECT_FALSE(shows("GET FREE COINS"));

  // The catalogue changes while the store is open. The row tapped below must still pay for
  // "hidden" from the old list and not for "other".
  offerProducts({{.productId = "other"}}, "tapjoy");
  standIns().fail("IAPGooglePlay.payForProduct");
  player().tap("BUY");
  player().see("Processing Your Request", 1s);
  player().see("Purchase Cancelled", 3s);
  EXPECT_THAT(testing::PrintToString(standIns().calls("IAPGooglePlay.payForProduct")), testing::HasSubstr("hidden"));
  player().gone("Purchase Cancelled", 3.2s);

  shell().showShopScreen();
  // The same text was absent above. It appears once the store is opened again after the "tapjoy"
  // offer.
  EXPECT_TRUE(shows("GET FREE COINS"));
}

// A long name and price run over the strip and the button at their full size.
TEST_F(StoreTest, ARowsTextsStandAtTheirPlacesAtTheirSizeHoweverLong) {
  offerProducts({{.productId = "big", .name = "1234567890 Coins Mega Bundle Extra", .price = "Rs. 99,999.00"}});
  shell().showShopScreen();
  const engine::Rect row = boundsOf("store_content_placeholder", true);
  const engine::Rect price = boundsOf("Rs. 99,999.00");
  EXPECT_NEAR(price.centre().x, row.centre().x + 100, 0.5);
  EXPECT_NEAR(price.centre().y, row.centre().y, 0.5);
  // A width equal to the text's natural width at 30 points shows that the price was not shrunk to
  // fit the button.
  EXPECT_NEAR(price.size.width, naturalSize("Rs. 99,999.00", 30).width, 0.5);

  // The amount turns by 25 degrees against the clock about its middle, and the unit hangs 20 under it and turns with
  // it.
  const engine::Rect amount = boundsOf("1234567890");
  // Turning a text about its middle leaves the centre of its bounds in place, so the centre can be
  // checked without regard to the angle.
  EXPECT_NEAR(amount.centre().x, row.left() + 80, 0.5);
  EXPECT_NEAR(amount.centre().y, row.centre().y, 0.5);
  const double turned = engine::radians(25.0);
  const engine::Size unit = naturalSize("Coins Mega Bundle Extra", 30);
  // The bounds of a turned box are wider or narrower than the box itself. A unit 200 wide and 30
  // high would measure 200 * 0.906 + 30 * 0.423, about 194.
  EXPECT_NEAR(boundsOf("Coins Mega Bundle Extra").size.width,
              unit.width * std::cos(turned) + unit.height * std::sin(turned), 1);
  // Before the turn the unit's centre lies straight below the amount's by this distance. Turning
  // that offset moves it right and up: an amount 40 high gives 40, which becomes about (16.9,
  // -36.3).
  const double below = 20 + naturalSize("1234567890", 30, ui::font::kHeavy).height / 2;
  const engine::Vec2 apart = boundsOf("Coins Mega Bundle Extra").centre() - amount.centre();
  EXPECT_NEAR(apart.x, below * std::sin(turned), 1);
  EXPECT_NEAR(apart.y, -below * std::cos(turned), 1);

  // Each caption a little below the middle of its button.
  const engine::Rect buy = boundsOf("9patch_button", true);
  EXPECT_NEAR(boundsOf("BUY").centre().x, buy.centre().x, 0.5);
  EXPECT_NEAR(boundsOf("BUY").centre().y, buy.centre().y - 5, 0.5);
}

TEST_F(StoreTest, BackReturnsToWhereTheStoreWasOpened) {
  const std::pair<const char*, const char*> cases[] = {{"TableSelection Layer", "BOOT AMOUNT:"},
                                                       {"Invite_Layer", "SHARE CODE:"},
                                                       {"SettingsLayer", "MUSIC :"},
                                                       {"Main Menu Layer", "CLASSIC"}};
  for (const auto& [source, text] : cases) {
    // The source is set in every round because going back clears it, as the last check shows.
    shell().setCurrentLayerSource(source);
    shell().showShopScreen();
    player().back();
    EXPECT_TRUE(shows(text)) << source;
    EXPECT_EQ(shell().getCurrentLayerSource(), "");
  }
}

TEST_F(StoreTest, BackFromTheBonusStoreStaysAtTheTable) {
  // The remembered source is the menu, yet the back key must not follow it while a table is open.
  shell().setCurrentLayerSource("Main Menu Layer");
  pushSnapshot("wait_for_players");
  showBonus(1, 7);
  player().tap("BUY COINS");
  player().see(picture("store_title"), 1s);
  player().back();
  settle();
  EXPECT_FALSE(shows(picture("store_title")));
  EXPECT_TRUE(isOn<GameScene>());
  EXPECT_NE(shell().getGameObject(), nullptr);
}

TEST_F(StoreTest, TheDailyBonusMarksItsDaysAndClosesOnATouchOutside) {
  std::tm date = base::Clock::localDate();
  // At 13:20 local time, 10 hours and 40 minutes remain until midnight, which is the time that the
  // dialog has to show.
  date.tm_hour = 13;
  date.tm_min = 20;
  date.tm_sec = 0;
  base::Clock::setDate(std::chrono::system_clock::from_time_t(std::mktime(&date)));
  showBonus(3, 7);

  EXPECT_TRUE(shows("Return in 10:40 Hours to claim your Daily Reward!"));
  // With day 3 of 7 as today, days 1 and 2 are claimed and days 4 to 7 are inactive. Tomorrow's
  // label goes with day 4, whose amount is 104.
  EXPECT_EQ(placesOf("bonus_claimed").size(), 2u);
  EXPECT_EQ(placesOf("content_placeholder_inactive").size(), 4u);
  EXPECT_EQ(placesOf("coin_inactive6").size(), 2u);
  EXPECT_NEAR(placesOf("tomorrow_label").at(0).y, player().see("104").bounds.centre().y, 10);
  EXPECT_FALSE(shows("FREE COINS"));
  // The pot's stand hangs over the board's top edge by 0.35 of its height.
  const engine::Rect stand = boundsOf("ingame_lorba_placeholder", true);
  EXPECT_NEAR(stand.bottom() + 0.35f * stand.size.height, boundsOf("dailybonus_placeholder", true).top(), 0.5);

  // Touches on a day and on the pot leave the dialog open. The touch on the settings button
  // beneath closes it and must not reach that button.
  player().tap("103");
  player().tap(picture("ingame_lorba.png"));
  EXPECT_TRUE(shows("BUY COINS"));
  player().tap(picture("settings_button"));
  EXPECT_FALSE(shows("BUY COINS"));
  EXPECT_FALSE(shows("MUSIC :")) << "the touch went through";

  showBonus(20, 30);
  player().wait(1s);
  // Today is day 20, so its amount, 100 + 20, has to be in sight even in a list of 30 days.
  EXPECT_TRUE(shows("120"));
}

}  // namespace
}  // namespace screens_test
