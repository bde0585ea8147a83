#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/pieces/player.h"

namespace SnakeLadder {

class Stage;

// Who sits at the table: a token and a profile for each player, and an empty holder for each free colour.
class Seats {
 public:
  struct Frames {
    std::string pattern;
    int count = 0;
  };

  Seats(Stage& stage, std::function<void()> onChatButton) : m_stage(stage), m_onChatButton(std::move(onChatButton)) {}

  // Seats a snapshot's players. One whose colour is none of the four gets no place.
  void setPlayerWithImage(std::span<const VYN_Tasks::PlayerInfoStruct> seats);
  static void setPlayerMoveAnimationsWithImageNames(const Frames& walk, const Frames& up, const Frames& ladder,
                                                    const Frames& snake);
  // Takes the place of whoever had that colour, and tells whether the colour is one of the four.
  bool addNewFriend(const VYN_Tasks::PlayerInfoStruct& seat);
  void vacate(Player& player);
  // Takes away the tokens whose colour a newcomer took.
  void removeParked();

  // In seat order, without those who have left. Keep a player only in a Weak.
  std::vector<Player*> players() const;
  // Null unless that player is here.
  Player* find(const std::string& playerId) const;
  // Those of them who are here, in the list's order.
  std::vector<Player*> findAll(std::span<const std::string> playerIds) const;

  // Fans out the tokens that share a square, and puts a lone one in its middle.
  void adjustMultiplePlayersInSingleBox();
  // An empty id leaves the crown where it is.
  void setCrownOnLeader(const std::string& leaderId, bool animate);
  void setUnderFrame(bool under);

 private:
  Player& addPlayer(const VYN_Tasks::PlayerInfoStruct& seat, playerColor color);
  PlayerProfile& setPlayerProfile(const std::string& playerId, playerColor color);
  void createEmptyPlayerProfileHolders(playerColor color);
  engine::Node& createEmptyPlayerProfileHolders(engine::Vec2 point);
  void removeEmptyHolder(playerColor color);

  Stage& m_stage;
  std::function<void()> m_onChatButton;
  std::vector<Player*> m_seated;  // Those who have left stay until their colour is taken.
  std::vector<engine::Weak<Player>> m_parked;
  bool m_underFrame = false;
};

}  // namespace SnakeLadder
