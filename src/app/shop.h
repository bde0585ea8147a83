#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct BuyForTestingStruct;
struct ProductAndOfferInfoStruct;
struct ProductInfoStruct;

namespace app {

class DialogHub;
class OverlayHost;

// The coin store's catalogue, and the start and the end of a purchase. The coins come with the next wallet push.
class Shop {
 public:
  // The only offer wall that the app knows.
  static constexpr char kOfferWall[] = "tapjoy";

  Shop(DialogHub& dialogs, OverlayHost& overlays) : m_dialogs(dialogs), m_overlays(overlays) {}

  void showShopScreen();
  void OnGetProductListSuccess(const ProductAndOfferInfoStruct& catalogue);
  // Tells the player when there is none, and gives null.
  std::shared_ptr<const ProductAndOfferInfoStruct> getProductListStruct();
  void forgetProductList() { m_productList.reset(); }

  void purchaseProductForSKU(const std::string& productId);
  void OnPurchaseSuccess(const ProductInfoStruct& product);
  void OnPurchaseError(const std::string& unused = {});
  void OnTestInAppError(const BuyForTestingStruct& result);
  // Whole days between two times, each in decimal seconds since 1970.
  static std::int64_t findTimeDifferenceInDays(const std::string& earlier, const std::string& later);

  // Decided by the last catalogue or daily reward, whichever came later.
  bool hasOfferWall() const { return m_hasOfferWall; }
  void setOfferWall(bool available) { m_hasOfferWall = available; }
  // There are no free coins in this version.
  static void getChipsForFreePressed() {}
  static void getChipsForFreeWatchVideoPressed() {}

  void setProductStoreSource(std::string source) { m_productStoreSource = std::move(source); }
  const std::string& getProductStoreSource() const { return m_productStoreSource; }

 private:
  DialogHub& m_dialogs;
  OverlayHost& m_overlays;
  std::shared_ptr<const ProductAndOfferInfoStruct> m_productList;
  bool m_hasOfferWall = false;
  std::string m_productStoreSource;
};

}  // namespace app
