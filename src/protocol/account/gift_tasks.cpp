/*
 * Sends the gift store's queries and turns the replies and pushes into gift records. A request
 * method builds its query with MakeQuery, and the matching ExtractFromPacket later reads the
 * answer through a Reader; the catalogue is read level by level, from store to category to gift.
 * Whatever a result needs but the reply does not supply has to stay in the task between the two
 * calls, as m_hash does.
 */
#include "protocol/account/gift_tasks.h"

namespace talk_common {
namespace {

using protocol::kGet;
using protocol::kSet;
using protocol::Reader;

VirtualGift readGift(const Reader& gift) {
  return {.name = gift.text("name"), .cost = gift.text("cost"), .index = gift.text("index")};
}

VirtualGiftCategory readCategory(const Reader& category) {
  return {.ctype = category.attr("ctype"), .gifts = category.rows("giftitem", readGift)};
}

}  // namespace

void GetGiftStoreHashTask::GetGiftStoreHash(const xmpp::Jid& to) { MakeQuery(kGet, to); }

// There are three outcomes: a failure gives an empty text, a success without a giftshash element
// gives no value, and otherwise the element's text comes back. A held value alone therefore does
// not mean success.
std::optional<std::string> GetGiftStoreHashTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return "";
  return Query(reply).optional("giftshash", [](const Reader& hash) { return hash.text(); });
}

void GetGiftStoreItemsTask::GetGiftStoreItems(const xmpp::Jid& to, const std::string& hash) {
  m_hash = hash;
  MakeQuery(kGet, to);
}

VirtualGiftStore GetGiftStoreItemsTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {};
  const Reader query = Query(reply);
  return {.count = query.text("count"),
          .url = query.text("url"),
          .hash = m_hash,
          .categories = query.rows("category", readCategory)};
}

void BuyGiftItemTask::BuyGiftItem(const xmpp::Jid& to, const GiftInfo& gift) {
  MakeQuery(kSet, to)
      .declaring()
      .add("table_id", gift.tableId)
      .addEach("friend_id", gift.friendIds)
      .add("index", gift.index)
      .add("cost", gift.cost);
}

// The record is built from what the server echoes; the task keeps no copy of the gift that was
// asked for.
std::optional<GiftInfo> BuyGiftItemTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return std::nullopt;
  const Reader query = Query(reply);
  return GiftInfo{.tableId = query.text("table_id"),
                  .friendIds = query.texts("friend_id"),
                  .index = query.text("index"),
                  .cost = query.text("cost")};
}

std::string BuyGiftItemResponseListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  return Query(iq).text("cost");
}

GiftReceivedStruct ReceiveGiftItemListenerTask::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.index = query.text("index"), .receiverId = query.text("to_id"), .senderId = query.text("from_id")};
}

}  // namespace talk_common
