#pragma once

#include <string>

#include "engine/label.h"
#include "engine/sprite.h"
#include "protocol/table/table_records.h"
#include "ui/round_avatar.h"

namespace screens {

// A large round picture in its frame, as the waiting room shows every player.
class ProfileFrame : public engine::Sprite {
 public:
  ProfileFrame();

  void showPictureOf(const std::string& playerId);

 protected:
  engine::Sprite& m_pictureFrame;
  ui::RoundAvatar& m_avatar;
};

// A seat of the waiting room, which searches until a player takes it.
class WaitingSeat : public ProfileFrame {
 public:
  WaitingSeat();

  bool isFree() const { return static_cast<bool>(m_ring); }
  const std::string& playerId() const { return m_playerId; }
  void seat(const VYN_Tasks::PlayerInfoStruct& player, bool showMoney);

 private:
  std::string m_playerId;
  engine::Label* m_name = nullptr;
  engine::Label* m_money = nullptr;
  engine::Weak<> m_ring;
  engine::Weak<> m_searchText;
  engine::Weak<> m_searchBar;
};

}  // namespace screens
