#pragma once

#include <memory>
#include <vector>

#include "engine/menu.h"
#include "game/model/table_state.h"

namespace SnakeLadder {

// One number of the bet strip, with an icon for each colour that has bid on it.
class customMenuItemSprite : public engine::MenuItem {
 public:
  static std::unique_ptr<customMenuItemSprite> createWithSprites(std::unique_ptr<Node> normal,
                                                                 std::unique_ptr<Node> pressed,
                                                                 std::unique_ptr<Node> disabled, Handler handler);
  using MenuItem::MenuItem;

  // The colour must be one of the four.
  void addBid(playerColor color);
  void removeBid(playerColor color);
  void removeAllBids();

 private:
  void placeBidOnNewNumber();

  std::vector<playerColor> m_bids;  // Oldest first.
  std::vector<engine::Weak<>> m_icons;
};

}  // namespace SnakeLadder
