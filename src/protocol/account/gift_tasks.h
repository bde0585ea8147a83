#pragma once

// The gift store. No screen offers it yet.

#include <optional>

#include "protocol/query_tasks.h"
#include "records/gift_records.h"

namespace talk_common {

// The hash changes with the catalogue. A successful reply may lack it.
class GetGiftStoreHashTask : public protocol::QueryRequest<std::optional<std::string>> {
 public:
  GetGiftStoreHashTask() : QueryRequest("game:iq:giftshash") {}
  void GetGiftStoreHash(const xmpp::Jid& to);
  std::optional<std::string> ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

class GetGiftStoreItemsTask : public protocol::QueryRequest<VirtualGiftStore> {
 public:
  GetGiftStoreItemsTask() : QueryRequest("game:iq:giftitems") {}
  // The hash is not sent: it only comes back with the catalogue.
  void GetGiftStoreItems(const xmpp::Jid& to, const std::string& hash);
  VirtualGiftStore ExtractFromPacket(bool success, const xmpp::Element& reply) override;

 private:
  std::string m_hash;
};

// A refused purchase has no record.
class BuyGiftItemTask : public protocol::QueryRequest<std::optional<GiftInfo>> {
 public:
  BuyGiftItemTask() : QueryRequest("game:iq:giftbuy") {}
  void BuyGiftItem(const xmpp::Jid& to, const GiftInfo& gift);
  std::optional<GiftInfo> ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

// The cost of a gift that was bought.
class BuyGiftItemResponseListenerTask : public protocol::QueryListener<std::string> {
 public:
  BuyGiftItemResponseListenerTask() : QueryListener("game:iq:buygiftRes") {}
  std::string ExtractFromPacket(const xmpp::Element& iq) override;
};

class ReceiveGiftItemListenerTask : public protocol::QueryListener<GiftReceivedStruct> {
 public:
  ReceiveGiftItemListenerTask() : QueryListener("game:iq:recvgift") {}
  GiftReceivedStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace talk_common
