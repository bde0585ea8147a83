/*
 * Exercises the billing, sharing and advertising bridges against the faked Java plugins, with the
 * fixtures themselves as listeners. A call goes out to the plugin at once, but its result is heard
 * only after settle, and the tests use that gap to check what happens when a bridge goes away
 * first. Calls such as onShareResult skip the plugin and feed a result straight in. What the
 * listeners hear is kept as short strings in order, so a doubled or missing callback shows up.
 */
#include "integrations/ads_helper.h"
#include "integrations/ia_purchaser.h"
#include "integrations/share_via_handler.h"
#include "plugin/results.h"
#include "records/shop_records.h"
#include "tests/integrations/bridge_fixture.h"
#include "tests/support/data_folder.h"

namespace {

using support::settle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using zelvo::IAPurchaser;
using Text = const std::string&;

struct Billing : BridgeFixture, zelvo::InAppPurchaseListener {
  Billing() {
    // Added twice on purpose: each result must still be heard once.
    store.AddInAppListener(this);
    store.AddInAppListener(this);
  }

  void OnGetProductsSuccess(const std::vector<ProductInfoStruct>& found) override { products = found; }
  void OnGetProductsError(Text error) override { heard.push_back("no products:" + error); }
  void OnPurchaseSuccess(Text receipt, Text) override { heard.push_back(receipt); }
  void OnPurchaseError(Text error) override { heard.push_back("not paid:" + error); }
  void OnConsumeSuccess(Text) override { heard.push_back("consumed"); }
  void OnConsumeError(Text) override { heard.push_back("not consumed"); }

  IAPurchaser& store = IAPurchaser::GetInstance();
  std::vector<ProductInfoStruct> products;
  std::vector<std::string> heard;
};

TEST_F(Billing, APurchaseIsHeardOnceAndItsReceiptIsNotLogged) {
  store.Load("key");
  // The first key stays in force; the second Load must not configure the store again.
  store.Load("another");
  EXPECT_EQ(java.calls("IAPGooglePlay.configDeveloperInfo"), (Calls{{java::TextMap{{"AppKey", "key"}}}}));

  store.PurchaseProduct("coins_1", "me@guest");
  EXPECT_THAT(heard, IsEmpty());
  settle();
  // Uses the receipt just heard; at throws if the purchase brought none.
  store.ConsumeProduct(heard.at(0), "signature");
  settle();
  // One entry even after the consume: the double registration has not doubled the purchase, and
  // neither consume callback has run.
  EXPECT_THAT(heard, ElementsAre(HasSubstr(R"("productId":"coins_1")")));
  EXPECT_THAT(log.text(), Not(HasSubstr("purchaseToken")));
}

TEST_F(Billing, FailuresCarryTheStoresMessageButFailedDetailsNone) {
  // The failed payment reaches the listener with a message, while the failed product request gives
  // an empty one.
  java.fail("IAPGooglePlay.payForProduct", 7);
  java.fail("IAPGooglePlay.requestProducts");
  store.Load("key");
  store.PurchaseProduct("coins_1", "me");
  store.RequestForProducts({"coins_1"});
  settle();
  EXPECT_THAT(heard, ElementsAre("not paid:The purchase was cancelled", "no products:"));
}

TEST_F(Billing, DetailsBecomeRecordsAndAnUnknownTypeIsASubscription) {
  // The second product has no fields at all and still becomes a record. Its missing type is not
  // "inapp", so it counts as a subscription.
  store.onRequestProductsResult(0, {{{"productId", "a"}, {"price", "1"}, {"title", "T"}, {"type", "inapp"}}, {}});
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[0].productId + products[0].price + products[0].title, "a1T");
  EXPECT_FALSE(products[0].isSubscription);
  EXPECT_TRUE(products[1].isSubscription);
}

TEST_F(Billing, AResultOnItsWayIsDroppedWithTheBridge) {
  store.Load("key");
  store.PurchaseProduct("coins_1", "me");
  // The result is still waiting at this point, and the settle that follows must not deliver it.
  IAPurchaser::Destruct();
  settle();
  EXPECT_THAT(heard, IsEmpty());
}

struct Sharing : BridgeFixture, ShareViaListener {
  Sharing() { bridge.addListener(this); }

  void onShareCancel() override { heard.push_back("cancel"); }
  void onShareClosed() override { heard.push_back("closed"); }
  void onShareError(ErrorCode code, Text message) override { heard.push_back(std::to_string(int(code)) + message); }

  ShareViaHandler& bridge = ShareViaHandler::getInstance();
  std::vector<std::string> heard;
};

TEST_F(Sharing, EachResultCodeHasItsOutcome) {
  // Ten codes lead to six callbacks, so four of them are passed over in silence. The digits heard
  // are the ErrorCode values.
  for (int code = 0; code <= 9; ++code) bridge.onShareResult(code, "m");
  EXPECT_THAT(heard, ElementsAre("cancel", "closed", "0m", "1m", "2m", "3m"));
}

TEST_F(Sharing, APictureIsCopiedFirstAndWithoutTheCopyThereIsNoShare) {
  support::writeDataFile("picture.png", "bytes");
  const std::string picture = support::dataPath("picture.png");
  bridge.shareWithApplicationList(std::vector<std::string>{"a", "b"}, "title", "text", "");
  // With a picture, the share waits for the copy, so the plugin has not been called until settle.
  // The list share above has no picture and goes out at once.
  bridge.share("title", "text", picture);
  EXPECT_EQ(java.calls("ShareVia.shareWithApplicationList"), (Calls{{"a,b", "title", "text", ""}}));
  EXPECT_THAT(java.calls("ShareVia.share"), IsEmpty());
  settle();

  // When the copy fails, the plugin is not called again, and the listener gets an error in place
  // of "closed".
  java.fail("Helper.saveAndGetExternalImagePath");
  bridge.share("title", "text", picture);
  settle();
  EXPECT_EQ(java.calls("ShareVia.share"), (Calls{{"title", "text", picture}}));
  EXPECT_THAT(heard, ElementsAre("closed", "closed", "3PermissionDenied"));
}

TEST_F(Sharing, AMissingPluginIsLookedForAgainAtTheNextShare) {
  java.remove("ShareVia");
  bridge.shareViaWhatsApp("one");
  EXPECT_THAT(log.text(), HasSubstr("ShareViaHandler:  Error in loading plugin"));
  // The bridge must look the plugin up again and not remember the failure. The first text is lost
  // and not sent later, so "two" is the one call.
  java.repair("ShareVia");
  bridge.shareViaWhatsApp("two");
  EXPECT_EQ(java.calls("ShareVia.shareViaWhatsApp"), (Calls{{"two"}}));
}

struct Ads : BridgeFixture, zelvo::ZelvoAdsListener {
  void onAdsReceived(int, Text unit, Text) override { heard.push_back("received " + unit); }
  void onAdsShown(int, Text unit, Text) override { heard.push_back("shown " + unit); }
  void onAdsDismissed(int, Text unit, Text) override { heard.push_back("dismissed " + unit); }
  void onAdsShownError(int, Text unit, Text) override { heard.push_back("error " + unit); }

  std::vector<std::string> heard;
};

TEST_F(Ads, ResultsFanOutByCodeAsLongAsTheBridgeLives) {
  // Keeps the plugin loaded after the bridge has gone, so the late result is dropped for want of a
  // bridge and not for want of a plugin.
  const auto keptLoaded = plugin::load("Ads");
  {
    zelvo::AdsHelper ads("Ads");
    ads.addListener(this);
    ads.showRectangleAd({1, 2, 3, 4}, {{"k", "v"}}, {5, 6, 7});
    // Of the eight codes, four have a callback; the rest must be ignored.
    for (int code = 0; code <= 7; ++code) plugin::reportZelvoAdsResult("com.zelvo.plugin.Ads", 0, code, "u", "");
    settle();
    // The block ends before this result is delivered, so "late" must not be heard.
    ads.showInterstitialAd("late");
  }
  settle();
  EXPECT_THAT(heard, ElementsAre("received u", "shown u", "dismissed u", "error u"));
  EXPECT_EQ(java.calls("Ads.showRectangleAd"), (Calls{{1, 2, 3, 4, java::TextMap{{"k", "v"}}, 5, 6, 7}}));
}

TEST_F(Ads, APluginOfAnotherKindIsNotUsed) {
  // A plugin exists under this name but is not one for ads. The call must get by without it and
  // leave its lines in the log.
  zelvo::AdsHelper("Nearby").addInterstialTestDeviceId("id");
  EXPECT_THAT(log.text(), HasSubstr("addInterstialTestDeviceId called \nAdsHelper: setInterstialAdUnitId first "));
}

TEST(ListenerList, AListenerThatLeavesDuringAFanOutIsNotCalled) {
  struct Listener {
    std::function<void()> action;
    void hear() { action(); }
  };
  zelvo::ListenerList<Listener> list;
  Listener second{[] { ADD_FAILURE(); }};
  // Runs first, because it was added first, and removes the second listener while the list is
  // still being walked. The second would fail the test if it were called.
  Listener first{[&] { list.remove(&second); }};
  // A null listener must be ignored, or notify would call through it.
  list.add(nullptr);
  list.add(&first);
  list.add(&second);
  list.notify(&Listener::hear);
}

}  // namespace
