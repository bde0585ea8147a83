/*
 * Fetches the shop's products and offers, hands in payment receipts and requests test purchases.
 * The product list is put together in a fixed order, since the flags of one step depend on which
 * products are already there. The payment task keeps its receipt and signature from sending until
 * the reply, so that the result can name the purchase even when the server does not. Receipts
 * travel as Base64 but are kept and returned decoded.
 */
#include "protocol/account/shop_tasks.h"

#include <set>

#include "base/base64.h"
#include "xmpp/namespaces.h"

using protocol::kGet;
using protocol::kSet;
using protocol::Reader;

namespace talk_common {
namespace {

constexpr std::string_view kBillingVersion = "v3";

ProductInfoStruct readProduct(const Reader& row) {
  return {.productId = row.text(), .url = row.attr("url"), .name = row.attr("name")};
}

// An offer row has a single text, which serves as both id and name.
OfferStruct readOffer(const Reader& row) { return {.offerId = row.text(), .offerName = row.text(), .offerFlag = 1}; }

// The member pointer chooses which flag to write. Each product's flag is overwritten, not just
// set: with ids A and B and products A and C, A becomes true and C false. Ids that match no
// product have no effect.
void markProducts(const std::vector<std::string>& ids, bool ProductInfoStruct::*flag,
                  std::vector<ProductInfoStruct>& products) {
  const std::set<std::string> marked(ids.begin(), ids.end());
  for (ProductInfoStruct& product : products) product.*flag = marked.contains(product.productId);
}

std::vector<ProductInfoStruct> readProducts(const Reader& query) {
  std::vector<ProductInfoStruct> products = query.rows("productid", readProduct);
  for (const Reader& row : query.children("subscription"))
    products.emplace_back(readProduct(row)).isSubscription = true;
  // Marking comes after the subscriptions are added, so they can be popular or best buys too, and
  // before the hidden products, whose flags it leaves alone.
  markProducts(query.texts("popular"), &ProductInfoStruct::isPopular, products);
  markProducts(query.texts("bestbuy"), &ProductInfoStruct::isBestBuy, products);
  for (const Reader& row : query.children("hproductid")) products.emplace_back(readProduct(row)).visible = false;
  return products;
}

// Skips whatever is not Base64, and ends with the first group that padding closes.
std::string decodeLenientBase64(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits;
  for (const char c : text) {
    // Padding counts only inside a group. In "QQ==QUJD" the loop stops with two digits held, so
    // "QQ" is decoded; in "QUJD=QQ" the sign follows a full group, is skipped, and reading goes
    // on.
    if (c == '=' && digits.size() % 4 != 0) break;
    if (kAlphabet.find(c) != std::string_view::npos) digits += c;
  }
  if (digits.size() % 4 == 1) digits.pop_back();  // Less than a byte.
  // Text that cannot be decoded gives an empty result, which the payment task treats as a missing
  // token.
  return base::decodeBase64(digits).value_or("");
}

}  // namespace

void GetProductListTask::GetProductList(const xmpp::Jid& to, const std::string& platform) {
  MakeQuery(kGet, to).add("platform", platform);
}

ProductAndOfferInfoStruct GetProductListTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply, "Error occured while retreiving product list")};
  const Reader query = Query(reply);
  return {.products = readProducts(query),
          .offers = query.rows("offervideo", readOffer),
          .tapjoy = query.text("tapjoy"),
          .offerwall = query.text("offerwall")};
}

void PaymentRecieptTask::SendPaymentReceipt(const xmpp::Jid& to, const std::string& deviceId,
                                            const std::string& receipt, const std::string& signature,
                                            const std::string& platform, const std::string& secondaryDeviceId) {
  m_receipt = receipt;
  m_signature = signature;
  MakeQuery(kSet, to)
      .add("deviceid", deviceId)
      .add("deviceid_secondary", secondaryDeviceId)
      .add("platform", platform)
      .add("token", base::encodeBase64(receipt))
      .add("signature", signature)
      .add("inappversion", kBillingVersion);
}

PaymentReceiptResult PaymentRecieptTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (success) {
    // The purchase is consumed with these two, so what the server does not echo is taken from the request.
    const std::string signature = Query(reply).text("signature");
    // The request sent the receipt in Base64, so the echo is decoded to match the form of
    // m_receipt.
    const std::string token = decodeLenientBase64(Query(reply).text("token"));
    return {.signature = signature.empty() ? m_signature : signature, .token = token.empty() ? m_receipt : token};
  }
  const Reader error(reply.child(xmpp::kClientNs, "error"));
  // A failure without an error element gives an empty record, with neither receipt nor error text.
  if (!error) return {};
  return {.signature = m_signature, .token = m_receipt, .error = error.text(), .code = error.attr("code")};
}

}  // namespace talk_common

namespace VYN_Tasks {

void BuyForTestingTask::TestInapp(const xmpp::Jid& to, const std::string& productId) {
  MakeQuery(kSet, to).declaring().add("productid", productId);
}

BuyForTestingStruct BuyForTestingTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  return {.error = success ? "" : Error(reply)};
}

}  // namespace VYN_Tasks
