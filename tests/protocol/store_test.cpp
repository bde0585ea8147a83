#include "protocol/account/gift_tasks.h"
#include "protocol/account/shop_tasks.h"
#include "tests/protocol/wire.h"

namespace {

using namespace talk_common;
using namespace testing;
using wire::kEmptyResult;
using wire::kStandardError;
using wire::pushed;
using wire::replied;

TEST(Catalogue, ListsProductsThenSubscriptionsThenHiddenOnesWhichAreNeverMarked) {
  const auto catalogue = replied<GetProductListTask>(R"(<iq type='result'><query xmlns='game:iq:productlist'>
    <hproductid>H</hproductid><subscription>S</subscription><productid name='500 Coins' url='u'>P1</productid>
    <productid>P2</productid><popular>P2</popular><popular>H</popular><bestbuy>P1</bestbuy><bestbuy>p2</bestbuy>
    <offervideo>v</offervideo><offerwall>w</offerwall><tapjoy>t</tapjoy></query></iq>)");
  EXPECT_THAT(catalogue, FieldsAre(_, ElementsAre(FieldsAre("v", "v", "0", 1)), "", "t", "w"));
  EXPECT_THAT(catalogue.products, ElementsAre(FieldsAre("P1", "u", "500 Coins", "", "", "", false, false, true, true),
                                              FieldsAre("P2", "", "", "", "", "", false, true, false, true),
                                              FieldsAre("S", "", "", "", "", "", true, false, false, true),
                                              FieldsAre("H", "", "", "", "", "", false, false, false, false)));
}

PaymentReceiptResult paymentAnswered(std::string_view reply) {
  PaymentRecieptTask task;
  task.SendPaymentReceipt({}, "d1", "sent receipt", "sent signature", "android", "d2");
  return replied(task, reply);
}

TEST(Payment, AnAcceptedOneAlwaysHasAReceiptAndASignatureToConsumeWith) {
  EXPECT_THAT(paymentAnswered(R"(<iq type='result'><query xmlns='zelvo:iq:payment'><signature>s</signature>
    <token>ZWNo
      *b2VkIQ==ZWNo</token></query></iq>)"),
              FieldsAre("s", "echoed!", "", ""));
  EXPECT_THAT(paymentAnswered(R"(<iq type='result'><query xmlns='zelvo:iq:payment'><token>e30</token><signature/>
    </query></iq>)"),
              FieldsAre("sent signature", "{}", "", ""));
  EXPECT_THAT(paymentAnswered(kEmptyResult), FieldsAre("sent signature", "sent receipt", "", ""));
}

TEST(Payment, ARefusedOneReadsTheStandardError) {
  EXPECT_THAT(paymentAnswered(R"(<iq type='error'><error code='409'>seen</error></iq>)"),
              FieldsAre("sent signature", "sent receipt", "seen", "409"));
  EXPECT_THAT(paymentAnswered(R"(<iq type='error'><error xmlns='zelvo:iq:payment' code='409'/></iq>)"),
              FieldsAre("", "", "", ""));
}

TEST(Gifts, HashAndCatalogue) {
  EXPECT_EQ(replied<GetGiftStoreHashTask>(R"(<iq type='result'><query xmlns='game:iq:giftshash'>
    <giftshash>h</giftshash></query></iq>)"),
            "h");
  EXPECT_EQ(replied<GetGiftStoreHashTask>(kEmptyResult), std::nullopt);
  EXPECT_EQ(replied<GetGiftStoreHashTask>(kStandardError), "");

  GetGiftStoreItemsTask items;
  items.GetGiftStoreItems(wire::kService, "h");
  EXPECT_THAT(
      replied(items, R"(<iq type='result'><query xmlns='game:iq:giftitems'><count>many</count><url>u</url>
    <giftitem/><category ctype='fun'><giftitem><name>Rose</name><cost>5</cost><index>1</index></giftitem></category>
    <category/></query></iq>)"),
      FieldsAre("many", "u", "h",
                ElementsAre(FieldsAre("fun", ElementsAre(FieldsAre("Rose", "5", "1"))), FieldsAre("", IsEmpty()))));
  EXPECT_EQ(replied(items, kStandardError).hash, "");
}

TEST(Gifts, PurchaseAndPushes) {
  EXPECT_THAT(replied<BuyGiftItemTask>(R"(<iq type='result'><query xmlns='game:iq:giftbuy'><table_id>t</table_id>
    <friend_id>a</friend_id><friend_id>b</friend_id><index>1</index><cost>5</cost></query></iq>)"),
              Optional(FieldsAre("t", ElementsAre("a", "b"), "1", "5")));
  EXPECT_FALSE(replied<BuyGiftItemTask>(kStandardError));
  EXPECT_EQ(pushed<BuyGiftItemResponseListenerTask>(R"(<iq type='set'><query xmlns='game:iq:buygiftRes'><cost>5</cost>
    </query></iq>)"),
            "5");
  EXPECT_THAT(pushed<ReceiveGiftItemListenerTask>(R"(<iq type='set'><query xmlns='game:iq:recvgift'>
    <from_id>a</from_id><to_id>b</to_id><index>1</index></query></iq>)"),
              FieldsAre("1", "b", "a"));
}

}  // namespace
