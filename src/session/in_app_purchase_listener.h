#pragma once

#include <string>
#include <vector>

#include "records/shop_records.h"

namespace zelvo {

// Hears the store's results, on the game thread. The store bridge calls it; the session controller is one.
class InAppPurchaseListener {
 public:
  virtual void OnGetProductsSuccess(const std::vector<ProductInfoStruct>& products) = 0;
  virtual void OnGetProductsError(const std::string& error) = 0;
  virtual void OnPurchaseSuccess(const std::string& receipt, const std::string& signature) = 0;
  virtual void OnPurchaseError(const std::string& error) = 0;
  virtual void OnConsumeSuccess(const std::string& text) = 0;
  virtual void OnConsumeError(const std::string& error) = 0;

 protected:
  virtual ~InAppPurchaseListener() = default;
};

}  // namespace zelvo
