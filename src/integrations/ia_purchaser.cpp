#include "integrations/ia_purchaser.h"

#include "records/shop_records.h"
#include "services/instance_slot.h"
#include "services/log.h"

namespace zelvo {
namespace {

constexpr const char* kTag = "InAppPurchase";

ProductInfoStruct productOf(plugin::TextMap details) {
  return {.productId = details["productId"],
          .description = details["description"],
          .price = details["price"],
          .title = details["title"],
          .isSubscription = details["type"] != "inapp"};
}

}  // namespace

IAPurchaser& IAPurchaser::GetInstance() { return InstanceSlot<IAPurchaser>::get(); }

void IAPurchaser::Destruct() { InstanceSlot<IAPurchaser>::destroy(); }

IAPurchaser::IAPurchaser() : m_billing("IAPGooglePlay") {}

void IAPurchaser::Load(const std::string& storePublicKey) {
  if (m_billing) return;
  const char* name = m_billing.name().c_str();
  if (!m_billing.load(*this)) return logError(kTag, "InAppPurchase: Problem in loading %s PlugIn", name);
  logDebug(kTag, "%s PlugIn Loaded Succesfully", name);
  m_billing->setDebugMode(true);
  m_billing->configDeveloperInfo({{"AppKey", storePublicKey}});
}

void IAPurchaser::RequestForProducts(const std::vector<std::string>& productIds) {
  logError("", "Requesting For %zu Products", productIds.size());
  if (m_billing) m_billing->requestProducts(productIds);
}

void IAPurchaser::PurchaseProduct(const std::string& productId, const std::string& payload) {
  if (!m_billing) return;
  logDebug(kTag, "Purchasing product");
  m_billing->payForProduct(productId, payload);
}

void IAPurchaser::ConsumeProduct(const std::string& token, const std::string& signature) {
  if (!m_billing) return;
  logDebug(kTag, "Consuming Product");
  m_billing->consumeProduct(token, signature);
}

void IAPurchaser::onPayResult(int code, const std::string& message, const std::string& receipt,
                              const std::string& signature) {
  logError(kTag, "Pay result: %d", code);
  code == kSuccess ? SignalProductPurchased(receipt, signature) : SignalProductPurchaseError(message);
}

void IAPurchaser::onRequestProductsResult(int result, const std::vector<plugin::TextMap>& products) {
  // With an error text the coin store would refuse to open; without one it only lacks the store's prices.
  if (result != kSuccess) return SignalProductsListError({});
  std::vector<ProductInfoStruct> records;
  records.reserve(products.size());
  for (const plugin::TextMap& details : products) records.push_back(productOf(details));
  SignalProductsList(records);
}

void IAPurchaser::SignalProductsList(const std::vector<ProductInfoStruct>& products) const {
  m_listeners.notify(&InAppPurchaseListener::OnGetProductsSuccess, products);
}

void IAPurchaser::SignalProductsListError(const std::string& error) const {
  m_listeners.notify(&InAppPurchaseListener::OnGetProductsError, error);
}

void IAPurchaser::SignalProductPurchased(const std::string& receipt, const std::string& signature) const {
  m_listeners.notify(&InAppPurchaseListener::OnPurchaseSuccess, receipt, signature);
}

void IAPurchaser::SignalProductPurchaseError(const std::string& error) const {
  m_listeners.notify(&InAppPurchaseListener::OnPurchaseError, error);
}

void IAPurchaser::SignalProductConsumed(const std::string& text) const {
  m_listeners.notify(&InAppPurchaseListener::OnConsumeSuccess, text);
}

void IAPurchaser::SignalProductConsumeError(const std::string& error) const {
  m_listeners.notify(&InAppPurchaseListener::OnConsumeError, error);
}

}  // namespace zelvo
