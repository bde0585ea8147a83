#pragma once

#include <cstdint>
#include <string>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "game/seat_colors.h"

namespace SnakeLadder {

// A player's button on the bottom strip, in the slot of the player's colour: the avatar, the money left, and how far
// that is from the money at the start. A tap opens the player's card.
class PlayerProfile : public engine::MenuItem {
 public:
  // The middle of a colour's slot, on the bottom strip.
  static engine::Vec2 getAxisForPlayerProfileHolders(playerColor color);

  PlayerProfile(const std::string& playerId, playerColor color);

  engine::Vec2 getPlayerProfilePosition() const { return m_home; }
  bool isOnLeftSideOfLorba() const { return m_look.leftOfPot; }
  // Where coins leave and land, in the world.
  engine::Vec2 coinPoint() const { return parent()->toWorld(m_home + engine::Vec2{0, height() / 2}); }

  void showMoney(std::int64_t money);
  void updateMoneyUpDownLabelValue(std::int64_t money, std::int64_t startMoney);
  const engine::Label& getMoneyLabel() const { return *m_money; }
  const engine::Label& getMoneyUpDownLabel() const { return *m_change; }

  const engine::Sprite& getPlayerProfileImage() const { return *m_avatar; }
  void reloadAvatar();

  // The local player's own chat button, which is kept hidden: the one in the screen's corner serves.
  void setPlayerProfileChatBtn(Handler onPressed);
  engine::Node* getPlayerProfileChatBtn() const { return m_chatButton.get(); }
  void showChatMessage(const std::string& text);
  void hideChatMessage();

  void showCrown(bool animate);
  void removeCrown() { m_crown.remove(); }
  // Whether the board's frame, pushed down by a betting window, covers what sticks out of the profile.
  void setUnderFrame(bool under);

  void animatePlayerProfileOnTurn();
  void stopAnimatingPlayerProfileOnTurn(bool stopAll = false);

  // A ring over the avatar that runs down with the turn. Times are seconds.
  void startTurnTimer(float remaining, double turnEnd, double turnStart);
  void stopTurnTimer() { m_timerRing.remove(); }

  // A picture of the profile as it is now.
  std::unique_ptr<engine::Sprite> copyPlayerProfileForGotiPeetnaAnimation() const;

 private:
  const SeatLook& m_look;
  engine::Vec2 m_home;
  bool m_underFrame = false;

  engine::Sprite* m_avatarHolder;
  engine::Sprite* m_avatar;
  engine::Label* m_money;
  engine::Sprite* m_arrow;
  engine::Label* m_change;
  engine::Weak<> m_crown;
  engine::Weak<> m_chatButton;
  engine::Weak<> m_chatBubble;
  engine::Weak<> m_timerRing;
};

}  // namespace SnakeLadder
