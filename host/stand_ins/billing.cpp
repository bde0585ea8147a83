// A store in which every product exists and nothing costs real money.

#include <algorithm>
#include <iterator>

#include "host/stand_ins/java_classes.h"
#include "integrations/json.h"
#include "plugin/results.h"
#include "services/md5.h"

namespace host {
namespace {

using Logging = JavaTable::Logging;

// By the product's place in the catalogue, which runs from small to large.
constexpr const char* kPrices[] = {"Rs. 10", "Rs. 49", "Rs. 99", "Rs. 249", "Rs. 499", "Rs. 999"};

void reportDetails(const JavaRequest& request) {
  std::vector<plugin::TextMap> products;
  for (const std::string& id : request.argument<java::TextList>(0)) {
    products.push_back({{"productId", id},
                        {"title", "Coins"},
                        {"description", "Practice coins"},
                        {"price", kPrices[std::min(products.size(), std::size(kPrices) - 1)]},
                        {"type", "inapp"}});
  }
  if (request.failure) products.clear();
  plugin::reportProducts(request.call.className, request.code(0, 1), products);
}

std::string receiptOf(const std::string& productId, const std::string& payload) {
  return zelvo::json::writeObject({{"orderId", "practice." + randomHexDigits()},
                                   {"productId", productId},
                                   {"developerPayload", payload},
                                   {"purchaseToken", randomHexDigits()}});
}

void pay(const JavaRequest& request) {
  const int code = request.code(0, 2);
  if (request.failure)
    return plugin::reportPayResult(request.call.className, code, "The purchase was cancelled", "", "");
  const std::string receipt = receiptOf(request.argument(0), request.argument(1));
  plugin::reportPayResult(request.call.className, code, "Paid", receipt, zelvo::md5(receipt));
}

}  // namespace

void addBilling(JavaTable& table) {
  table.plugin("IAPGooglePlay", "iap");
  table.accept("IAPGooglePlay", {"configDeveloperInfo", "consumeProduct"}, Logging::NameOnly);
  table.procedure("IAPGooglePlay.requestProducts", reportDetails);
  table.procedure("IAPGooglePlay.payForProduct", pay);
}

}  // namespace host
