/*
 * Plays both ends of a purchase: Billing stands in for the store's Java side and the fake server
 * for the payment service. The server's list decides which products the store is asked about, and
 * the store's answer, emitted here through the purchaser's signals, fills in prices and titles. A
 * receipt is announced, uploaded, and consumed in the store once the server accepts it or says it
 * was redeemed. Until an answer comes it outlives logouts and goes up again at the next login.
 * Product list and receipt handling both depend on the session, so many tests place a store signal
 * just before or after a login or logout.
 */
#include "integrations/ia_purchaser.h"
#include "java/backend.h"
#include "records/shop_records.h"
#include "tests/session/session_fixture.h"

namespace {

constexpr std::string_view kPayment = "zelvo:iq:payment";
const std::string kReceipt = R"({"productId":"big"})";

// The Java side, as far as a purchase needs it: the billing plug-in, which only takes notes, and the device's id.
struct Billing : java::Backend {
  std::optional<java::Value> invoke(const java::Call& call) override {
    // Answered before the class is checked, so it holds for a call on any class. The ending
    // "-secret" lets one search of the log cover this id and the signature.
    if (call.method == "getDeviceId") return std::string("device-secret");
    if (!call.className.ends_with("IAPGooglePlay")) return std::nullopt;
    if (call.method == java::Call::kConstructor) return java::Object{call.className};
    if (call.method == "getKind") return std::string("iap");
    if (call.method == "requestProducts") requested = std::get<java::TextList>(call.arguments[0]);
    if (call.method == "payForProduct") payload = std::get<std::string>(call.arguments[1]);
    if (call.method == "consumeProduct") consumed.push_back(std::get<std::string>(call.arguments[0]));
    return call.emptyResult;
  }

  java::TextList requested;
  std::string payload;
  java::TextList consumed;
};

class Shop : public SessionTest {
 protected:
  Shop() {
    java::setBackend(billing);
    jabber().signals().SignalProductList.connect([this](const auto& catalogue) { catalogues.push_back(catalogue); });
    jabber().signals().SignalPurchaseSuccess.connect(
        [this](const auto& product) { bought.push_back(product.productId); });
  }
  // This runs before the base's destructor, so the backend is already detached when the controller
  // goes, and no later test inherits it.
  ~Shop() override { java::setBackend(nullptr); }

  static zelvo::IAPurchaser& store() { return zelvo::IAPurchaser::GetInstance(); }

  void logInWithCatalogue() {
    jabber().LoginGuest("abc");
    server.reply(server.request(kProductList),
                 "<query xmlns='game:iq:productlist'><productid>small</productid><productid>big</productid></query>");
  }

  void logOut() {
    jabber().DoLogout(true);
    settle();
  }

  // How many receipts a new login of this guest uploads.
  std::size_t uploadsAtLogin(const std::string& deviceId) {
    // Sends no answer to the payments, so they stay open. Tests call this twice without forget()
    // and count only the new login's uploads.
    jabber().LoginGuest(deviceId);
    return server.requests(kPayment).size();
  }

  std::shared_ptr<Billing> billing = std::make_shared<Billing>();
  std::vector<ProductAndOfferInfoStruct> catalogues;
  std::vector<std::string> bought;
};

TEST_F(Shop, TheStoreCompletesTheServersCatalogue) {
  logInWithCatalogue();
  EXPECT_THAT(billing->requested, ElementsAre("small", "big"));
  // The store knows nothing of "small", which stays in the catalogue without a price, and "other"
  // is left out because the server did not list it.
  store().SignalProductsList({{.productId = "big", .price = "9", .title = "Big"}, {.productId = "other"}});
  settle();
  store().SignalProductsListError("closed");
  settle();

  ASSERT_EQ(catalogues.size(), 2u);
  ASSERT_EQ(catalogues[0].products.size(), 2u);
  EXPECT_EQ(catalogues[0].products[0].price, "");
  EXPECT_EQ(catalogues[0].products[1].price, "9");
  EXPECT_EQ(catalogues[1].error, "closed");
}

TEST_F(Shop, WithoutTheServersCatalogueTheStoreIsIgnored) {
  std::string error;
  jabber().signals().SignalProductListError.connect([&](const std::string& text) { error = text; });
  jabber().LoginGuest("abc");
  server.reply(server.request(kProductList), "", "error");
  store().SignalProductsList({{.productId = "big"}});
  settle();
  EXPECT_NE(error, "");
  EXPECT_THAT(catalogues, IsEmpty());
}

TEST_F(Shop, ACatalogueThatTheLogoutOvertakesIsNotAnnounced) {
  logInWithCatalogue();
  jabber().DoLogout(true);
  // The session has closed but its receivers have not heard yet; the store's list arrives in
  // exactly that gap.
  base::settle();
  store().SignalProductsList({});
  settle();
  EXPECT_THAT(catalogues, IsEmpty());
}

TEST_F(Shop, AReceiptIsConsumedOnlyWhenAcceptedOrAlreadyRedeemed) {
  logInWithCatalogue();
  jabber().PurchaseProduct("big");
  EXPECT_EQ(billing->payload, kGuest + "/Vyn");

  // An accepted receipt is consumed, and so is one answered with 409. Code 4090 shows that the
  // whole code is compared, not its beginning, and 500 leaves the receipt unconsumed. Receipts
  // that are broken JSON or no object are uploaded all the same.
  const std::tuple<std::string, const char*, const char*> answers[] = {
      {kReceipt, "result", ""},
      {R"({"productId":7})", "error", "<error code='409'/>"},
      {"[", "error", "<error code='4090'/>"},
      {"[]", "error", "<error code='500'/>"},
  };
  for (const auto& [receipt, type, payload] : answers) {
    store().SignalProductPurchased(receipt, "signature-secret");
    server.reply(server.request(kPayment), payload, type);
  }
  // The announcement precedes the upload and so does not wait for the answer; only the first
  // receipt names its product in a string.
  EXPECT_THAT(bought, ElementsAre("big"));
  EXPECT_THAT(billing->consumed, ElementsAre(kReceipt, R"({"productId":7})"));
  EXPECT_EQ(server.request(kPayment).child(kPayment, "query")->childText("deviceid"), "device-secret");
  EXPECT_THAT(log.text(), HasSubstr("Jabber: Payment Receipt Error"));
  EXPECT_THAT(log.text(), Not(HasSubstr("-secret")));

  logOut();
  // A refusal is an answer too, so none of the four is kept for the next login.
  EXPECT_EQ(uploadsAtLogin("abc"), 0u);
}

TEST_F(Shop, APurchaseIsAnnouncedBeforeItsReceiptIsQueued) {
  logInWithCatalogue();
  server.forget();
  jabber().signals().SignalPurchaseSuccess.connect([](const auto&) { jabber().SendMessageW(xmpp::Jid("t"), "paid"); });
  store().SignalProductPurchased(kReceipt, "sig");
  // Only here to let the payment reach the server before the stanzas are read.
  server.request(kPayment);
  const std::vector<xmpp::Element> sent = server.stanzas();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name().local, "message");
}

TEST_F(Shop, APaymentThatCompletesWhileLoggedOutIsUploadedUntilTheServerAnswers) {
  logIn();
  logOut();
  store().SignalProductPurchased(kReceipt, "sig");
  settle();

  EXPECT_EQ(uploadsAtLogin("abc"), 1u);
  // The unanswered upload closes the session after 30 s. The receipt is not lost with it: the next
  // login sends it again, and only the reply there consumes it.
  passTime(30s, 1s);
  ASSERT_TRUE(jabber().IsLoggedOut());
  EXPECT_EQ(uploadsAtLogin("abc"), 1u);
  server.reply(server.request(kPayment));
  EXPECT_THAT(billing->consumed, ElementsAre(kReceipt));
}

TEST_F(Shop, APaymentThatTheFirstLoginOvertakesIsUploadedInThatSession) {
  jabber().LoginGuest("abc");
  base::settle();
  // The session is logged in, though its reports still wait. The receipt must neither be missed
  // nor go up twice, once now and once with the login's report.
  store().SignalProductPurchased(kReceipt, "sig");
  EXPECT_EQ(server.requests(kPayment).size(), 1u);
}

TEST_F(Shop, AReceiptWaitsForThePlayerWhoPaid) {
  logIn();
  jabber().PurchaseProduct("big");
  logOut();
  logIn("someone else");
  // The purchase was begun by "abc", so the receipt must not be uploaded in the name of the player
  // who is logged in when it arrives.
  store().SignalProductPurchased(kReceipt, "sig");
  EXPECT_THAT(server.requests(kPayment), IsEmpty());
  logOut();
  EXPECT_EQ(uploadsAtLogin("abc"), 1u);
}

}  // namespace
