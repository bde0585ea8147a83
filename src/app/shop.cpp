/*
 * Keeps the last product catalogue, opens the shop screen from it and reports purchases to the
 * player and to analytics. A purchase starts with a processing dialog and a request to the
 * session; the success or error callback later closes that dialog. Two stored settings, a flag and
 * a time, carry the purchase history across launches.
 */
#include "app/shop.h"

#include "app/dialog_hub.h"
#include "app/overlay_host.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "integrations/analytics_handler.h"
#include "records/shop_records.h"
#include "screens/shop_screen_layer.h"
#include "session/jabber.h"

namespace app {
namespace {

// The keys name values already stored on devices: under a new name, an earlier buyer would look
// like a first-time one.
constexpr char kHasPurchasedKey[] = "FIRST_PURCHASE";
constexpr char kPurchaseTimeKey[] = "PURCHASEWITHINMONTH";
constexpr char kProductParameter[] = "SKU Name";
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kDaysPerMonth = 31;
constexpr int kNoticeSeconds = 2;
constexpr int kCancelledSeconds = 3;

}  // namespace

void Shop::showShopScreen() {
  m_dialogs.removeMessageDialog();
  if (!engine::director().content()) return;
  // No catalogue, one that carries an error and one without products all count as nothing to sell.
  if (!m_productList || !m_productList->error.empty() || m_productList->products.empty()) {
    return m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Sorry!! No Product", kNoticeSeconds);
  }
  auto layer = ShopScreenLayer::createLayer();
  layer->setList(m_productList);
  // An offer wall of another name is passed on as an empty mode, the same as none.
  layer->setOfferMode(m_productList->offerwall == kOfferWall ? kOfferWall : "");
  m_overlays.presentOverlay(Overlay::Shop, std::move(layer));
}

void Shop::OnGetProductListSuccess(const ProductAndOfferInfoStruct& catalogue) {
  // A fresh copy replaces the old catalogue instead of changing it, so a holder of the old pointer
  // keeps a consistent list.
  m_productList = std::make_shared<const ProductAndOfferInfoStruct>(catalogue);
  m_hasOfferWall = catalogue.offerwall == kOfferWall;
}

std::shared_ptr<const ProductAndOfferInfoStruct> Shop::getProductListStruct() {
  // Only a missing catalogue is reported here. One with an error or without products is returned
  // as it is, so callers must check for that.
  if (!m_productList) m_dialogs.showMessageDialog(POPUP_ERROR, "Sorry!! No product");
  return m_productList;
}

void Shop::purchaseProductForSKU(const std::string& productId) {
  // Stays up until OnPurchaseSuccess or OnPurchaseError removes it.
  m_dialogs.showMessageDialog(POPUP_PROCESSING, "Processing Your Request");
  CJabber::getInstance().PurchaseProduct(productId);
}

void Shop::OnPurchaseSuccess(const ProductInfoStruct& product) {
  m_dialogs.removeMessageDialog();
  auto& analytics = zelvo::AnalyticsHandler::getInstance();
  engine::Settings& settings = engine::settings();
  const std::string now = std::to_string(base::Clock::unixSeconds());

  analytics.logEvent("Store SKU Purchased Successfully", {{kProductParameter, product.productId}});
  // The flag keeps this event to the first purchase. The time is stored before the check below
  // reads it, so a first purchase compares equal times, gets 0 days and logs the event there as
  // well.
  if (!settings.getBool(kHasPurchasedKey)) {
    analytics.logEvent("Purchase_Made");
    settings.setBool(kHasPurchasedKey, true);
    settings.flush();
    settings.setString(kPurchaseTimeKey, now);
    settings.flush();
  }
  if (findTimeDifferenceInDays(settings.getString(kPurchaseTimeKey), now) < kDaysPerMonth) {
    analytics.logEvent("New_Purchase_Made");
    settings.setString(kPurchaseTimeKey, now);
    settings.flush();
  }
  analytics.logEvent("SKU Purchased", {{kProductParameter, product.productId}});
}

void Shop::OnPurchaseError(const std::string& /*unused*/) {
  // Closes the processing dialog before the timed notice takes its place.
  m_dialogs.removeMessageDialog();
  m_dialogs.showMessageDialogWithTimeout(POPUP_ERROR, "Purchase Cancelled", kCancelledSeconds);
  zelvo::AnalyticsHandler::getInstance().logEvent("Store SKU Purchase Failed", {{kProductParameter, ""}});
}

void Shop::OnTestInAppError(const BuyForTestingStruct& result) {
  if (!result.error.empty()) m_dialogs.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, result.error, kNoticeSeconds);
}

std::int64_t Shop::findTimeDifferenceInDays(const std::string& earlier, const std::string& later) {
  // The division drops the part of a day: from "1000000" to "1172799" is 172,799 seconds, which
  // gives 1, and one second more gives 2. Times in the wrong order give 0 or a negative number.
  return base::saturatingSubtract(base::toInt64(later), base::toInt64(earlier)) / kSecondsPerDay;
}

}  // namespace app
