#include "screens/shop_screen_layer.h"

#include <algorithm>

#include "engine/director.h"
#include "game/game_scene.h"
#include "protocol/table/tasks_manager.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "ui/round_avatar.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace screens;

namespace {

constexpr ui::TextStyle kRowText{.size = 30, .color = color::kYellow};
constexpr float kAmountX = 80;
constexpr float kUnitBelowAmount = 20;
constexpr float kPriceRightOfMiddle = 100;
constexpr float kCaptionBelowMiddle = 5;

// The plain button, so many times as wide as its picture and so much lower; its caption a little below its middle.
ui::CaptionedButton storeButton(const char* caption, float widths, float lower, float textSize = 23) {
  const Size plain = pictureSize(ui::picture::kPlainButton);
  const Size size{widths * plain.width, plain.height - lower};
  return {.caption = caption,
          .size = size,
          .style = {.size = textSize},
          .pressedOpacity = 200,
          .captionAt = {0.5, 0.5 - kCaptionBelowMiddle / size.height}};
}

// A product's name is an amount, a blank and a unit; one without a blank fills both labels. The unit hangs under the
// amount and turns with it. A long name runs over the strip at its full size.
void addAmount(Node& row, const std::string& name) {
  const std::size_t blank = name.find(' ');
  ui::addSprite(row, "Shop_Screen/VynLorba_store_amount_srip.png", {.at = {kAmountX, 0.4 * row.height()}});
  Label& amount =
      ui::addZelvoLabel(row, name.substr(0, blank), {.size = 30, .color = color::kYellow, .font = ui::font::kHeavy},
                        {.at = {kAmountX, row.height() / 2}, .rotation = -25});
  ui::addZelvoLabel(amount, blank == name.npos ? name : name.substr(blank + 1), kRowText,
                    {.at = {amount.width() / 2, -kUnitBelowAmount}});
}

void reopen(const std::string& source) {
  namespace from = app::layer_source;
  if (source == from::kTableSelection) return shell().showTableSelectionScreen(SnakeLadder::GameMode::Classic);
  if (source == from::kLeaderboard) return shell().showLeaderBoard();
  if (source == from::kAchievements) return shell().showAchievementLayer();
  if (source == from::kInvite) return shell().showInviteLayer("invite");
  if (source == from::kSettings) return shell().showSettingLayer();
  shell().showMainScene();
}

}  // namespace

void ShopScreenLayer::setList(const std::shared_ptr<const ProductAndOfferInfoStruct>& list) {
  if (list) m_products = list->getProducts();
}

void ShopScreenLayer::onEnter() {
  createStoreBoardBackGround();
  createBackButton();
  createTable();
  createFreeCoinsButton();
}

void ShopScreenLayer::createStoreBoardBackGround() {
  ui::addBackground(*this, ui::picture::kScreenBackground);
  ui::addSprite(*this, "Shop_Screen/VynLorba_store_title.png",
                {.at = {width() / 2, height() - 10}, .anchor = anchor::kTop});
}

void ShopScreenLayer::createBackButton() { ui::addCornerButton(*this, backButton); }

void ShopScreenLayer::createTable() {
  const Size cell{width(), pictureSize(picture::kStoreRow).height + 60};
  TableView::Rows rows{.count = [this] { return static_cast<int>(m_products.size()); },
                       .cellSize = [cell](int) { return cell; },
                       .fill = [this](Node& empty, int index) { fillCell(empty, index); }};
  add(std::make_unique<TableView>(Size{width(), height() - pictureSize(ui::picture::kCornerPlate).height - 10},
                                  std::move(rows)));
}

void ShopScreenLayer::createFreeCoinsButton() {
  if (m_offerMode.empty()) return;
  ui::addButton(*this, storeButton("GET FREE COINS", 3, 20), freeCoinButtonSelector, {.at = {width() / 2, 50}, .z = 1});
}

void ShopScreenLayer::createTestInAppButton() {
  const ui::CaptionedButton look = storeButton("Test IAP", 1.3, 35, 20);
  ui::addButton(*this, look, testInAppSelector, {.at = point(1, 1) - look.size.point(1, 1), .z = 1});
}

void ShopScreenLayer::fillCell(Node& cell, int index) {
  const ProductInfoStruct& product = m_products[index];
  Sprite& row = ui::addSprite(cell, picture::kStoreRow);
  row.setPosition({cell.width() / 2, row.height()});
  ui::addButton(row, storeButton("BUY", 1.3, 35), [this, index] { buyButtonSelector(index); },
                {.at = row.point(1, 0.5), .z = 1});

  auto& coins = row.add(std::make_unique<ui::RoundAvatar>(90, 180), {.at = {15, row.height() / 2}});
  coins.show(getCoinsImage(0));
  m_pictures.load(product.url, coins.picture());
  addAmount(row, product.name);
  ui::addZelvoLabel(row, product.price, kRowText, {.at = row.centre() + Vec2{kPriceRightOfMiddle, 0}});
}

std::string ShopScreenLayer::getCoinsImage(std::int64_t amount) {
  constexpr std::int64_t kLargerFrom[] = {10000, 20000, 30000, 50000};
  const auto size = 1 + std::ranges::count_if(kLargerFrom, [amount](std::int64_t from) { return amount >= from; });
  return "Shop_Screen/VynLorba_store_coin_" + std::to_string(size) + ".png";
}

void ShopScreenLayer::buyButtonSelector(int index) const {
  playClick();
  if (index >= 0 && index < std::ssize(m_products)) shell().purchaseProductForSKU(m_products[index].productId);
}

void ShopScreenLayer::freeCoinButtonSelector() {
  playClick();
  AppShell::getChipsForFreePressed();
}

void ShopScreenLayer::testInAppSelector() {
  playClick();
  VYN_Tasks::TasksManager::getInstance().testInAppTask("android.test.purchased");
}

void ShopScreenLayer::backButton() {
  playClick();
  shell().removeAllLayerPtrs();
  // Over a table the source may be stale or missing, and every way back would lead out of the game.
  const std::string source = shell().getCurrentLayerSource();
  if (source == app::layer_source::kGameScene || director().content<GameScene>()) return;
  reopen(source);
  shell().setCurrentLayerSource("");
}
