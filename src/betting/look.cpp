/*
 * Looks up the panel pictures of a colour and brings animated nodes back to rest.
 */
#include "betting/look.h"

#include "engine/texture.h"

namespace betting {

const PanelLook& panelLookOf(SnakeLadder::playerColor color) {
  static constexpr PanelLook kLooks[] = {
      {"bettingPanel/BlueAvatar.png", "bettingPanel/bulebox.png", "bettingPanel/VynLorba_newbetting_blue.png"},
      {"bettingPanel/GreenAvatar.png", "bettingPanel/greenbox.png", "bettingPanel/VynLorba_newbetting_green.png"},
      {"bettingPanel/redAvatar.png", "bettingPanel/redbox.png", "bettingPanel/VynLorba_newbetting_red.png"},
      {"bettingPanel/YellowAvatar.png", "bettingPanel/yellowbox.png", "bettingPanel/VynLorba_newbetting_yellow.png"},
  };
  // The rows run blue, green, red, yellow, and the enum must number the colours the same way
  // without gaps: yellow, 3 after Blue, takes the last row.
  return kLooks[static_cast<int>(color) - static_cast<int>(SnakeLadder::playerColor::Blue)];
}

engine::Size holderSize() { return engine::pictureSize(panelLookOf(SnakeLadder::playerColor::Red).holder); }

void putBack(engine::Node& node, engine::Vec2 home) {
  // The actions stop first, or a running one could overwrite these values on its next step.
  node.stopAllActions();
  node.apply({.at = home, .scale = 1, .rotation = 0});
}

}  // namespace betting
