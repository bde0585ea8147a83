#pragma once

#include <memory>
#include <string>
#include <vector>

#include "session/session_signals.h"

// The controller's part in the coin shop: it completes the server's catalogue with the store's details, and sees every
// paid receipt through to the server. Game thread only.
class PurchaseFlow : public SessionSignals {
 public:
  void PurchaseProduct(Text productId);
  // Keeps the server's catalogue and asks the store for the details of its products.
  void GetProductsDetails(const ProductAndOfferInfoStruct& catalogue);

  // The store's results.
  void OnGetProductsSuccess(const std::vector<ProductInfoStruct>& storeProducts);
  void OnGetProductsError(Text error);
  void OnPurchaseSuccess(Text receipt, Text signature);
  void OnPurchaseError(Text error);
  void OnConsumeSuccess(Text /*text*/) {}
  void OnConsumeError(Text /*error*/) {}

  // Payments are settled through receipts, so these have nothing to do.
  void OnPaymentSuccess(Text /*text*/, void* /*context*/, bool /*flag*/) {}
  void OnPaymentError(Text /*text*/, void* /*context*/, bool /*flag*/) {}

 protected:
  PurchaseFlow();
  ~PurchaseFlow();

  // Loads the store and listens to it from now on, logged in or not: a payment may complete at any time.
  void ConnectToStore(Text publicKey);
  // After a login: fetches the catalogue, and uploads this account's unanswered receipts again.
  void OpenShop(const xmpp::Jid& account);
  void CloseShop();

 private:
  class StoreListener;

  struct Receipt {
    // Empty when nobody had logged in yet; the receipt then goes to the first who does.
    xmpp::Jid buyer;
    std::string token;
    std::string signature;

    bool operator==(const Receipt&) const = default;
  };

  // Upward calls, in purchase_flow_calls.cpp.
  void RequestCatalogue();
  void Upload(const Receipt& receipt);
  void AskStoreForDetails(const std::vector<std::string>& productIds);
  void AskStoreToConsume(Text token, Text signature);

  void AnnounceCatalogue();
  void AnnouncePurchase(Text receipt);
  void OnReceiptAnswered(const Receipt& receipt, bool success, const PaymentReceiptResult& result);

  std::unique_ptr<StoreListener> m_storeListener;
  // Shared only for the length of a signal, whose receiver may end the session.
  std::shared_ptr<ProductAndOfferInfoStruct> m_catalogue;
  std::vector<Receipt> m_unanswered;
  bool m_open = false;
  xmpp::Jid m_account;  // of the latest login
  xmpp::Jid m_buyer;    // of the purchase under way
};
