#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ProductInfoStruct {
  std::string productId;  // As the platform's store knows it.
  std::string url;        // The picture's address.
  std::string name;

  // Supplied later, by the platform's store.
  std::string description;
  std::string price;
  std::string title;

  bool isSubscription = false;
  bool isPopular = false;
  bool isBestBuy = false;
  bool visible = true;
};

// A video offer.
struct OfferStruct {
  std::string offerId;
  std::string offerName;
  std::string offerValue = "0";
  std::int32_t offerFlag = 0;
};

// The shop's catalogue.
struct ProductAndOfferInfoStruct {
  std::vector<ProductInfoStruct> products;
  std::vector<OfferStruct> offers;
  std::string error;  // Empty when the catalogue can be used.
  std::string tapjoy;
  std::string offerwall;

  const std::vector<ProductInfoStruct>& getProducts() const { return products; }
  const std::vector<OfferStruct>& getOffers() const { return offers; }
};

// The answer to a payment receipt.
struct PaymentReceiptResult {
  std::string signature;
  std::string token;  // The store's receipt, decoded.
  std::string error;
  std::string code;  // Of the error; "409" means that the receipt was redeemed before.
};

// The answer to a simulated purchase.
struct BuyForTestingStruct {
  std::string error;
};
