#pragma once

#include <string>
#include <vector>

#include "integrations/listener_list.h"
#include "plugin/handle.h"
#include "plugin/protocols.h"
#include "session/in_app_purchase_listener.h"

namespace zelvo {

// The bridge to the platform's in-app billing. Without the plug-in its requests get no answer. Game thread only.
class IAPurchaser : public plugin::PayResultListener {
 public:
  static IAPurchaser& GetInstance();
  static void Destruct();

  IAPurchaser();

  // Loads and configures the plug-in, unless that was done before.
  void Load(const std::string& storePublicKey);
  void RequestForProducts(const std::vector<std::string>& productIds);
  void PurchaseProduct(const std::string& productId, const std::string& payload);
  // The plug-in does not report how this ends.
  void ConsumeProduct(const std::string& token, const std::string& signature);

  void AddInAppListener(InAppPurchaseListener* listener) { m_listeners.add(listener); }
  void RemoveInAppListener(InAppPurchaseListener* listener) { m_listeners.remove(listener); }

  void SignalProductsList(const std::vector<ProductInfoStruct>& products) const;
  void SignalProductsListError(const std::string& error) const;
  void SignalProductPurchased(const std::string& receipt, const std::string& signature) const;
  void SignalProductPurchaseError(const std::string& error) const;
  void SignalProductConsumed(const std::string& text) const;
  void SignalProductConsumeError(const std::string& error) const;

  void onPayResult(int code, const std::string& message, const std::string& receipt,
                   const std::string& signature) override;
  void onRequestProductsResult(int result, const std::vector<plugin::TextMap>& products) override;

 private:
  plugin::Handle<plugin::ProtocolIAP> m_billing;
  ListenerList<InAppPurchaseListener> m_listeners;
};

}  // namespace zelvo
