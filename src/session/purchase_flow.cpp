#include "session/purchase_flow.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <utility>

#include "integrations/ia_purchaser.h"
#include "protocol/account/shop_tasks.h"
#include "services/device_helper.h"
#include "services/log.h"
#include "session/jabber.h"

using zelvo::IAPurchaser;

namespace {

constexpr std::string_view kAlreadyRedeemed = "409";

std::string productIdOf(const std::string& receipt) {
  rapidjson::Document json;
  json.Parse<rapidjson::kParseIterativeFlag>(receipt.data(), receipt.size());
  if (json.HasParseError() || !json.IsObject()) return {};
  const auto member = json.FindMember("productId");
  if (member == json.MemberEnd() || !member->value.IsString()) return {};
  return {member->value.GetString(), member->value.GetStringLength()};
}

}  // namespace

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

void PurchaseFlow::OpenShop(const xmpp::Jid& account) {
  m_account = account;
  m_open = true;
  RequestCatalogue();
  for (Receipt& receipt : m_unanswered) {
    if (receipt.buyer.isEmpty()) receipt.buyer = account;
    Upload(receipt);
  }
}

void PurchaseFlow::CloseShop() {
  m_open = false;
  m_catalogue.reset();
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

void PurchaseFlow::GetProductsDetails(const ProductAndOfferInfoStruct& catalogue) {
  std::vector<std::string> ids;
  for (const ProductInfoStruct& product : catalogue.getProducts()) ids.push_back(product.productId);
  m_catalogue = std::make_shared<ProductAndOfferInfoStruct>(catalogue);
  IAPurchaser::GetInstance().RequestForProducts(ids);
}

void PurchaseFlow::OnGetProductsSuccess(const std::vector<ProductInfoStruct>& storeProducts) {
  if (!m_catalogue) return;
  for (const ProductInfoStruct& details : storeProducts) {
    for (ProductInfoStruct& product : m_catalogue->products) {
      if (product.productId != details.productId) continue;
      product.description = details.description;
      product.price = details.price;
      product.title = details.title;
    }
  }
  AnnounceCatalogue();
}

void PurchaseFlow::OnGetProductsError(Text error) {
  if (!m_catalogue) return;
  m_catalogue->error = error;
  AnnounceCatalogue();
}

void PurchaseFlow::AnnounceCatalogue() {
  Post([this] {
    if (const auto catalogue = m_catalogue) SignalProductList.emit(*catalogue);
  });
}

void PurchaseFlow::PurchaseProduct(Text productId) {
  m_buyer = m_account;
  IAPurchaser::GetInstance().PurchaseProduct(productId, CJabber::getInstance().GetMyJid().str());
}

void PurchaseFlow::OnPurchaseSuccess(Text token, Text signature) {
  Post([this, buyer = std::exchange(m_buyer, {}), token, signature] {
    // The account is read only now, because a login may have been reported in between.
    const Receipt receipt{buyer.isEmpty() ? m_account : buyer, token, signature};
    if (std::ranges::count(m_unanswered, receipt) == 0) m_unanswered.push_back(receipt);
    Upload(receipt);
    AnnouncePurchase(receipt.token);
  });
}

void PurchaseFlow::OnPurchaseError(Text error) {
  m_buyer = {};
  PostEmit(SignalPurchaseError, error);
}

void PurchaseFlow::AnnouncePurchase(Text receipt) {
  const auto catalogue = m_catalogue;
  if (!catalogue) return;
  const auto product = std::ranges::find(catalogue->products, productIdOf(receipt), &ProductInfoStruct::productId);
  if (product != catalogue->products.end()) SignalPurchaseSuccess.emit(*product);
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

void PurchaseFlow::OnReceiptAnswered(const Receipt& receipt, bool success, const PaymentReceiptResult& result) {
  std::erase(m_unanswered, receipt);
  if (success || result.code == kAlreadyRedeemed) {
    IAPurchaser::GetInstance().ConsumeProduct(result.token, result.signature);
    SignalReceiptAccepted.emit(result.token);
  } else {
    zelvo::logError(CJabber::kStateTag, "Payment Receipt Error");
    SignalReceiptError.emit(result);
  }
}
