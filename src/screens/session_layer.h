#pragma once

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "protocol/table/table_records.h"
#include "ui/modal_layer.h"

namespace screens {
class WaitingSeat;
}

// The waiting room of a joined table. It announces itself as it enters the stage, and the shell then fills it.
class SessionLayer : public ui::ModalLayer {
 public:
  enum Footer : int { kPublicTable = 0, kPrivateAdmin = 1, kPrivateGuest = 2 };

  static std::unique_ptr<SessionLayer> create() { return std::make_unique<SessionLayer>(); }
  static std::unique_ptr<SessionLayer> createSessionLayer() { return create(); }
  SessionLayer() : ModalLayer("SessionLayer BACK") {}

  void addFriendsWithTableInfo(const VYN_Tasks::VYNTableInfoStruct& table);
  // A player who is seated already keeps that seat; one who finds none free is not shown.
  void addNewFriend(const VYN_Tasks::PlayerInfoStruct& player);
  // Seats the players of the table model anew.
  void removeFriend();
  void updateAvatarForID(const std::string& playerId);
  // `mode` is a Footer.
  void createGameStartSprite(int mode);

  static void startButtonSelector();
  static void backButton();

  static engine::Vec2 getPositionForPlayerIndex() { return {}; }
  static void runInviteLayerAnimation() {}

 private:
  void onEnter() override;
  void onBackKey() override { backButton(); }

  void createBackground();
  void createBackButton();
  void createMyProfile();
  void createSeats();
  void createOtherPlayersProfile(int seat);
  screens::WaitingSeat* seatFor(const std::string& playerId) const;
  void showOwnMoney(const std::string& money);
  void updateStartButton();

  engine::Node* m_namePlate = nullptr;
  engine::Label* m_ownMoney = nullptr;
  std::vector<screens::WaitingSeat*> m_seats;  // From the bottom up, as they are made.
  engine::Weak<> m_footer;
  engine::Weak<engine::MenuItem> m_startButton;
  double m_startTime = 0;  // When a private table starts by itself, in seconds since 1970.
};
