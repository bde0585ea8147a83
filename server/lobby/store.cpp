/*
 * Offers a fixed table of coin packs and turns a receipt into the coins of its pack. productList()
 * sends out the same ids that redeemReceipt() later looks for, so both depend on kProducts. The
 * coins are returned and not added to the account, which is left to the caller.
 */
#include "server/lobby/store.h"

#include <algorithm>

#include "base/base64.h"
#include "server/json.h"

namespace server {
namespace {

struct Product {
  const char* id;
  const char* name;  // The store splits it at the blank.
  Coins coins;
  const char* picture;
};

constexpr Product kProducts[] = {
    {"coins_10000", "10,000 Coins", 10'000, "1.png"},
    {"coins_25000", "25,000 Coins", 25'000, "2.png"},
    {"coins_50000", "50,000 Coins", 50'000, "3.png"},
    {"coins_100000", "1,00,000 Coins", 100'000, "5.png"},
};

std::string productIdOf(const std::string& receipt) {
  json::Document json;
  // The iterative parser keeps deeply nested input from using up the call stack.
  json.Parse<rapidjson::kParseIterativeFlag>(receipt.c_str());
  // HasMember() may be asked only of an object, hence the order of the tests. The empty id
  // returned here matches no product.
  if (json.HasParseError() || !json.IsObject() || !json.HasMember("productId")) return {};
  return json["productId"].IsString() ? json["productId"].GetString() : "";
}

}  // namespace

xmpp::Element productList(const std::string& webAddress) {
  xmpp::Element query = makeQuery("game:iq:productlist");
  for (const Product& product : kProducts) {
    query.addChild("productid")
        .setAttr("name", product.name)
        .setAttr("url", webAddress + "/store/" + product.picture)
        .setText(product.id);
  }
  return query;
}

Coins redeemReceipt(Account& account, const std::string& token) {
  const std::string receipt = base::decodeBase64(token).value_or("");
  const auto* product = std::ranges::find(kProducts, productIdOf(receipt), &Product::id);
  require(product != std::end(kProducts), "The receipt names no product.");
  // Marked only once a product is found, so a receipt that names none is not recorded. The digest
  // is taken of the decoded text, and insert() reports false for a repeat.
  if (!account.receipts.insert(digestOf(receipt)).second) {
    throw Refusal("The receipt has been used before.", Refusal::kConflict);
  }
  return product->coins;
}

}  // namespace server
