#pragma once

#include "engine/layer.h"
#include "engine/menu.h"
#include "ui/round_avatar.h"
#include "ui/zelvo_label.h"

namespace screens {

// The foot of the main menu: the player's picture, name and level, above the store button with the coins.
class PlayerHeader : public engine::Layer {
 public:
  // Both buttons wait below the screen until they rise.
  PlayerHeader(engine::MenuItem::Handler onStore, engine::MenuItem::Handler onProfile);

  void rise();
  void runShopButtonAnimation();

  // Each shows what the shell knows now.
  void showNameAndPicture();
  void showCoinsAndLevel();

 private:
  engine::MenuItem& m_store;
  engine::MenuItem& m_profile;
  ui::RoundAvatar& m_avatar;
  engine::Label& m_coins;
  engine::Label& m_level;
  ZelvoLabel& m_name;
};

}  // namespace screens
