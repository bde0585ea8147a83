#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/shop_records.h"
#include "screens/common/picture_requests.h"
#include "ui/modal_layer.h"

// The coin store. It only names the product to buy; the shell runs the purchase.
class ShopScreenLayer : public ui::ModalLayer {
 public:
  static std::unique_ptr<ShopScreenLayer> create() { return std::make_unique<ShopScreenLayer>(); }
  static std::unique_ptr<ShopScreenLayer> createLayer() { return create(); }
  ShopScreenLayer() : ModalLayer("SettinsgLayer BACK") {}

  // Both before the store is added. The products are copied; a null list is ignored.
  void setList(const std::shared_ptr<const ProductAndOfferInfoStruct>& list);
  void setOfferMode(std::string mode) { m_offerMode = std::move(mode); }

  void buyButtonSelector(int index) const;
  static void freeCoinButtonSelector();
  // Returns to the screen from which the store was opened.
  static void backButton();

  // For developers: a button that asks the server for a simulated purchase.
  void createTestInAppButton();
  static void testInAppSelector();
  static std::string getCoinsImage(std::int64_t amount);
  static bool isCharacterPresent(char character) { return character == ','; }

 private:
  void onEnter() override;
  void onBackKey() override { backButton(); }

  void createStoreBoardBackGround();
  void createBackButton();
  void createTable();
  void createFreeCoinsButton();
  void fillCell(engine::Node& cell, int index);

  std::vector<ProductInfoStruct> m_products;
  std::string m_offerMode;
  screens::PictureRequests m_pictures;
};
