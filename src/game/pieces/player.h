#pragma once

#include <cstdint>
#include <string>

#include "game/pieces/player_profile.h"
#include "game/pieces/token.h"
#include "protocol/table/table_records.h"

namespace SnakeLadder {

// A seated player as the board shows them: the token, with the profile that goes with it. The money here follows the
// animations, so it trails the table model's.
class Player : public Token {
 public:
  struct Info {
    std::string id;
    std::string name;
    std::int64_t startMoney = 0;
    std::int64_t money = 0;
    int bet = 0;  // The dice number bet on.
  };

  // The profile is to be removed when the token is, and no sooner.
  Player(const VYN_Tasks::PlayerInfoStruct& seat, playerColor color, const BoardGeometry& board,
         PlayerProfile& profile);

  const Info& getPlayerInfo() const { return m_info; }
  PlayerProfile& getPlayerProfile() const { return m_profile; }
  void setBet(int number) { m_info.bet = number; }

  // For the local player these also move the wallet.
  void addMoney(std::int64_t amount);
  void subtractMoney(std::int64_t amount);
  void setMoney(std::int64_t amount);

  bool hasLeft() const { return m_hasLeft; }
  // Hides the token and the profile for good.
  void leave();

 private:
  void showMoney();
  void updateMyOverallMoney(std::int64_t change) const;

  Info m_info;
  PlayerProfile& m_profile;
  bool m_hasLeft = false;
};

}  // namespace SnakeLadder
