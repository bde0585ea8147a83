// The shop's calls up into the store bridge, and its requests to the game server.

#include "integrations/ia_purchaser.h"
#include "protocol/account/shop_tasks.h"
#include "services/device_helper.h"
#include "session/jabber.h"
#include "session/purchase_flow.h"

using zelvo::IAPurchaser;

class PurchaseFlow::StoreListener final : public zelvo::InAppPurchaseListener {
 public:
  explicit StoreListener(PurchaseFlow& flow) : m_flow(flow) {}

  void OnGetProductsSuccess(const std::vector<ProductInfoStruct>& products) override {
    m_flow.OnGetProductsSuccess(products);
  }
  void OnGetProductsError(Text error) override { m_flow.OnGetProductsError(error); }
  void OnPurchaseSuccess(Text receipt, Text signature) override { m_flow.OnPurchaseSuccess(receipt, signature); }
  void OnPurchaseError(Text error) override { m_flow.OnPurchaseError(error); }
  void OnConsumeSuccess(Text text) override { m_flow.OnConsumeSuccess(text); }
  void OnConsumeError(Text error) override { m_flow.OnConsumeError(error); }

 private:
  PurchaseFlow& m_flow;
};

PurchaseFlow::PurchaseFlow() : m_storeListener(std::make_unique<StoreListener>(*this)) {}

// The store goes with its list of listeners.
PurchaseFlow::~PurchaseFlow() { IAPurchaser::Destruct(); }

void PurchaseFlow::ConnectToStore(Text publicKey) {
  IAPurchaser::GetInstance().AddInAppListener(m_storeListener.get());
  IAPurchaser::GetInstance().Load(publicKey);
}

void PurchaseFlow::AskStoreForDetails(const std::vector<std::string>& productIds) {
  IAPurchaser::GetInstance().RequestForProducts(productIds);
}

void PurchaseFlow::AskStoreToConsume(Text token, Text signature) {
  IAPurchaser::GetInstance().ConsumeProduct(token, signature);
}

void PurchaseFlow::PurchaseProduct(Text productId) {
  m_buyer = m_account;
  IAPurchaser::GetInstance().PurchaseProduct(productId, CJabber::getInstance().GetMyJid().str());
}

void PurchaseFlow::RequestCatalogue() {
  CJabber& session = CJabber::getInstance();
  session.StartRequest<talk_common::GetProductListTask>(
      [to = session.getGameServer(), platform = session.GetSettings().platform](auto& task) {
        task.GetProductList(to, platform);
      },
      [this](bool success, const ProductAndOfferInfoStruct& catalogue) {
        if (success) return GetProductsDetails(catalogue);
        m_catalogue.reset();
        SignalProductListError.emit(catalogue.error);
      });
}

void PurchaseFlow::Upload(const Receipt& receipt) {
  if (!m_open || receipt.buyer != m_account) return;
  CJabber& session = CJabber::getInstance();
  // The device's ids may be read on this thread only.
  zelvo::DeviceHelper& device = zelvo::DeviceHelper::getInstance();
  session.StartRequest<talk_common::PaymentRecieptTask>(
      [receipt, deviceId = device.getUniqueIdentifier(), androidId = device.getAndroidId(),
       platform = session.GetSettings().platform](auto& task) {
        task.SendPaymentReceipt({}, deviceId, receipt.token, receipt.signature, platform, androidId);
      },
      [this, receipt](bool success, const PaymentReceiptResult& result) {
        OnReceiptAnswered(receipt, success, result);
      });
}
