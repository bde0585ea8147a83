/*
 * Keeps the bids on one number in order of arrival and draws an icon for each. addBid(),
 * removeBid() and removeAllBids() change the list and then hand over to placeBidOnNewNumber(),
 * which rebuilds the icons from it, so the pictures follow the list and are never adjusted one at
 * a time.
 */
#include "betting/custom_menu_item_sprite.h"

#include <algorithm>
#include <utility>

#include "game/seat_colors.h"
#include "ui/widgets.h"

namespace SnakeLadder {
namespace {

constexpr int kIconY = 20;

// The icons move closer together as there are more of them. Both arguments count from 1.
int getxAxisForBidSpritePlacement(int count, int position) {
  constexpr int kMost = 4;
  // The row is the number of icons and the column the place of one: the second of three is
  // kX[2][1], 30. Both are held at 4, so a fifth icon lands on the fourth, at 40.
  constexpr int kX[kMost][kMost] = {{20}, {20, 40}, {20, 30, 40}, {10, 20, 30, 40}};
  return kX[std::min(count, kMost) - 1][std::min(position, kMost) - 1];
}

}  // namespace

std::unique_ptr<customMenuItemSprite> customMenuItemSprite::createWithSprites(std::unique_ptr<Node> normal,
                                                                              std::unique_ptr<Node> pressed,
                                                                              std::unique_ptr<Node> disabled,
                                                                              Handler handler) {
  auto item = std::make_unique<customMenuItemSprite>(std::move(normal), std::move(pressed), std::move(handler));
  item->setDisabledFace(std::move(disabled));
  return item;
}

void customMenuItemSprite::addBid(playerColor color) {
  m_bids.push_back(color);
  placeBidOnNewNumber();
}

void customMenuItemSprite::removeBid(playerColor color) {
  // A colour without a bid leaves the icons as they are.
  if (std::erase(m_bids, color) > 0) placeBidOnNewNumber();
}

void customMenuItemSprite::removeAllBids() {
  m_bids.clear();
  placeBidOnNewNumber();
}

// The oldest bid lies on top.
void customMenuItemSprite::placeBidOnNewNumber() {
  for (const engine::Weak<>& icon : std::exchange(m_icons, {})) icon.remove();
  const int count = static_cast<int>(m_bids.size());
  for (int index = 0; index < count; ++index) {
    const playerColor color = m_bids[index];
    // With three bids the z values are 3, 2 and 1, from oldest to newest.
    m_icons.emplace_back(ui::addSprite(*this, lookOf(color).bidIcon,
                                       {.at = {getxAxisForBidSpritePlacement(count, index + 1), kIconY},
                                        .z = count - index,
                                        .tag = static_cast<int>(color)}));
  }
}

}  // namespace SnakeLadder
