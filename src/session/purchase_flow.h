#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/shop_records.h"
#include "session/in_app_purchase_listener.h"
#include "session/session_requests.h"
#include "session/session_signals.h"
#include "session/xmpp_client_settings.h"
#include "xmpp/jid.h"

// The controller's part in the coin shop: it completes the server's catalogue with the store's details, and sees every
// paid receipt through to the server. Game thread only.
class PurchaseFlow {
 public:
  using Text = const std::string&;

  PurchaseFlow(const XmppClientSettings& settings, SessionSignals& signals, SessionRequests& requests)
      : m_settings(settings), m_signals(signals), m_requests(requests) {}
  PurchaseFlow(const PurchaseFlow&) = delete;
  PurchaseFlow& operator=(const PurchaseFlow&) = delete;

  // `buyer` is the own full JID, the store's payload.
  void PurchaseProduct(Text productId, const xmpp::Jid& buyer);
  // Keeps the server's catalogue and asks the store for the details of its products.
  void GetProductsDetails(const ProductAndOfferInfoStruct& catalogue);

  // The store's results.
  void OnGetProductsSuccess(const std::vector<ProductInfoStruct>& storeProducts);
  void OnGetProductsError(Text error);
  void OnPurchaseSuccess(Text receipt, Text signature);
  void OnPurchaseError(Text error);

  // Loads the store and has it report to the listener from now on, logged in or not: a payment may complete at any
  // time.
  void ConnectToStore(Text publicKey, zelvo::InAppPurchaseListener& listener);
  // After a login: fetches the catalogue, and uploads this account's unanswered receipts again.
  void OpenShop(const xmpp::Jid& account);
  void CloseShop();
  // The store goes, with its list of listeners: for the controller as it goes.
  static void DestroyStore();

 private:
  struct Receipt {
    // Empty when nobody had logged in yet; the receipt then goes to the first who does.
    xmpp::Jid buyer;
    std::string token;
    std::string signature;

    bool operator==(const Receipt&) const = default;
  };

  void AnnounceCatalogue();
  void AnnouncePurchase(Text receipt);
  void OnReceiptAnswered(const Receipt& receipt, bool success, const PaymentReceiptResult& result);

  // Upward calls, in purchase_flow_calls.cpp.
  void RequestCatalogue();
  void Upload(const Receipt& receipt);
  void AskStoreForDetails(const std::vector<std::string>& productIds);
  void AskStoreToBuy(Text productId, Text payload);
  void AskStoreToConsume(Text token, Text signature);

  const XmppClientSettings& m_settings;
  SessionSignals& m_signals;
  SessionRequests& m_requests;
  // Shared only for the length of a signal, whose receiver may end the session.
  std::shared_ptr<ProductAndOfferInfoStruct> m_catalogue;
  std::vector<Receipt> m_unanswered;
  bool m_open = false;
  xmpp::Jid m_account;  // of the latest login
  xmpp::Jid m_buyer;    // of the purchase under way
};
