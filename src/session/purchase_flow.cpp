#include "session/purchase_flow.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <utility>

#include "services/log.h"
#include "session/jabber.h"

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

void PurchaseFlow::OpenShop(const xmpp::Jid& account) {
  m_account = account;
  m_open = true;
  RequestCatalogue();
  for (Receipt& receipt : m_unanswered) {
    if (receipt.buyer.isEmpty()) receipt.buyer = account;
    Upload(receipt);
  }
}

void PurchaseFlow::PurchaseProduct(Text productId, const xmpp::Jid& buyer) {
  m_buyer = m_account;
  AskStoreToBuy(productId, buyer.str());
}

void PurchaseFlow::CloseShop() {
  m_open = false;
  m_catalogue.reset();
}

void PurchaseFlow::GetProductsDetails(const ProductAndOfferInfoStruct& catalogue) {
  std::vector<std::string> ids;
  for (const ProductInfoStruct& product : catalogue.getProducts()) ids.push_back(product.productId);
  m_catalogue = std::make_shared<ProductAndOfferInfoStruct>(catalogue);
  AskStoreForDetails(ids);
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
  m_signals.Post([this] {
    if (const auto catalogue = m_catalogue) m_signals.SignalProductList.emit(*catalogue);
  });
}

void PurchaseFlow::OnPurchaseSuccess(Text token, Text signature) {
  m_signals.Post([this, buyer = std::exchange(m_buyer, {}), token, signature] {
    // The account is read only now, because a login may have been reported in between.
    const Receipt receipt{buyer.isEmpty() ? m_account : buyer, token, signature};
    AnnouncePurchase(receipt.token);
    if (std::ranges::count(m_unanswered, receipt) == 0) m_unanswered.push_back(receipt);
    Upload(receipt);
  });
}

void PurchaseFlow::OnPurchaseError(Text error) {
  m_buyer = {};
  m_signals.PostEmit(m_signals.SignalPurchaseError, error);
}

void PurchaseFlow::AnnouncePurchase(Text receipt) {
  const auto catalogue = m_catalogue;
  if (!catalogue) return;
  const auto product = std::ranges::find(catalogue->products, productIdOf(receipt), &ProductInfoStruct::productId);
  if (product != catalogue->products.end()) m_signals.SignalPurchaseSuccess.emit(*product);
}

void PurchaseFlow::OnReceiptAnswered(const Receipt& receipt, bool success, const PaymentReceiptResult& result) {
  std::erase(m_unanswered, receipt);
  if (success || result.code == kAlreadyRedeemed) {
    AskStoreToConsume(result.token, result.signature);
    m_signals.SignalReceiptAccepted.emit(result.token);
  } else {
    zelvo::logError(CJabber::kStateTag, "Payment Receipt Error");
    m_signals.SignalReceiptError.emit(result);
  }
}
