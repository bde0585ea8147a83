#pragma once

#include "engine/node.h"
#include "game/seat_colors.h"

// The pictures and small pieces that the bet panels and the result screens share.
namespace betting {

namespace picture {
inline constexpr const char* kCoin = "bettingPanel/VynLorba_newbetting_coin.png";
inline constexpr const char* kBetButton = "bettingPanel/VynLorba_newbetting_bet_button.png";
inline constexpr const char* kHomeButton = "Results_Screen/VynLorba_resultscreen_home_button.png";
inline constexpr const char* kWinnerText = "Results_Screen/VynLorba_result_winner_text.png";
inline constexpr const char* kDefaultAvatar = "bettingPanel/defaultAvatar.png";
}  // namespace picture

// What stands for one of the four colours on the endless mode's panels.
struct PanelLook {
  const char* holder;
  const char* squareBox;
  const char* bettorMarker;
};

// The colour must be one of the four.
const PanelLook& panelLookOf(SnakeLadder::playerColor color);
// The same for every colour.
engine::Size holderSize();

// Ends a node's shaking, swelling and sliding, and stands it upright at `home`.
void putBack(engine::Node& node, engine::Vec2 home);

}  // namespace betting
