// The shop's calls up into the store bridge, and its requests to the game server.

#include "integrations/ia_purchaser.h"
#include "protocol/account/shop_tasks.h"
#include "services/device_helper.h"
#include "session/purchase_flow.h"

using zelvo::IAPurchaser;

void PurchaseFlow::DestroyStore() { IAPurchaser::Destruct(); }

void PurchaseFlow::ConnectToStore(Text publicKey, zelvo::InAppPurchaseListener& listener) {
  IAPurchaser::GetInstance().AddInAppListener(&listener);
  IAPurchaser::GetInstance().Load(publicKey);
}

void PurchaseFlow::AskStoreForDetails(const std::vector<std::string>& productIds) {
  IAPurchaser::GetInstance().RequestForProducts(productIds);
}

void PurchaseFlow::AskStoreToBuy(Text productId, Text payload) {
  IAPurchaser::GetInstance().PurchaseProduct(productId, payload);
}

void PurchaseFlow::AskStoreToConsume(Text token, Text signature) {
  IAPurchaser::GetInstance().ConsumeProduct(token, signature);
}

void PurchaseFlow::RequestCatalogue() {
  m_requests.Start<talk_common::GetProductListTask>(
      [to = xmpp::Jid(m_settings.gameService), platform = m_settings.platform](auto& task) {
        task.GetProductList(to, platform);
      },
      [this](bool success, const ProductAndOfferInfoStruct& catalogue) {
        if (success) return GetProductsDetails(catalogue);
        m_catalogue.reset();
        m_signals.SignalProductListError.emit(catalogue.error);
      });
}

void PurchaseFlow::Upload(const Receipt& receipt) {
  if (!m_open || receipt.buyer != m_account) return;
  // The device's ids may be read on this thread only.
  zelvo::DeviceHelper& device = zelvo::DeviceHelper::getInstance();
  m_requests.Start<talk_common::PaymentRecieptTask>(
      [receipt, deviceId = device.getUniqueIdentifier(), androidId = device.getAndroidId(),
       platform = m_settings.platform](auto& task) {
        task.SendPaymentReceipt({}, deviceId, receipt.token, receipt.signature, platform, androidId);
      },
      [this, receipt](bool success, const PaymentReceiptResult& result) {
        OnReceiptAnswered(receipt, success, result);
      });
}
