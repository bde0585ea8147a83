#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

struct VynPlayerStruct;

namespace ui {
class RoundAvatar;
}

namespace app::dialogs {

// A player's picture, name, level and record. It shows zeros until the data arrive.
class ProfileCard : public engine::Sprite {
 public:
  // Another player's chips are shown only if the server sends them.
  explicit ProfileCard(bool isLocalPlayer);

  void show(const VynPlayerStruct& player);

 private:
  struct Row {
    engine::Label* title = nullptr;
    engine::Label* value = nullptr;
  };

  Row addRow(int line, const char* title, bool isPercentage = false);
  void showChips(bool visible);

  ui::RoundAvatar* m_avatar;
  engine::Label* m_name;
  engine::Label* m_level;
  Row m_chips;
  Row m_wins;
  Row m_betWins;
  Row m_gameWins;
  Row m_jackpots;
};

}  // namespace app::dialogs
