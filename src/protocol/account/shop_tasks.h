#pragma once

#include "protocol/query_tasks.h"
#include "records/shop_records.h"

namespace talk_common {

class GetProductListTask : public protocol::QueryRequest<ProductAndOfferInfoStruct> {
 public:
  GetProductListTask() : QueryRequest("game:iq:productlist") {}
  void GetProductList(const xmpp::Jid& to, const std::string& platform);
  ProductAndOfferInfoStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

// Hands a store's receipt to the server, which alone verifies it. The coins arrive with the next wallet push.
class PaymentRecieptTask : public protocol::QueryRequest<PaymentReceiptResult> {
 public:
  PaymentRecieptTask() : QueryRequest("zelvo:iq:payment") {}
  void SendPaymentReceipt(const xmpp::Jid& to, const std::string& deviceId, const std::string& receipt,
                          const std::string& signature, const std::string& platform,
                          const std::string& secondaryDeviceId);
  PaymentReceiptResult ExtractFromPacket(bool success, const xmpp::Element& reply) override;

 private:
  std::string m_receipt;
  std::string m_signature;
};

}  // namespace talk_common

namespace VYN_Tasks {

// Has the server simulate a purchase.
class BuyForTestingTask : public protocol::QueryRequest<BuyForTestingStruct> {
 public:
  BuyForTestingTask() : QueryRequest("game:iq:testinapp") {}
  void TestInapp(const xmpp::Jid& to, const std::string& productId);
  BuyForTestingStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

}  // namespace VYN_Tasks
