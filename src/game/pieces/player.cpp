/*
 * Keeps a seated player's money and shows it on the profile whenever it changes; for the local
 * player a change also goes to the game's total. The amounts arrive as text and are parsed once,
 * in the constructor. Sums saturate, so a huge amount stops at the limit instead of wrapping
 * round.
 */
#include "game/pieces/player.h"

#include "base/numbers.h"
#include "game/game_play.h"
#include "game/table_access.h"

namespace SnakeLadder {

Player::Player(const VYN_Tasks::PlayerInfoStruct& seat, playerColor color, const BoardGeometry& board,
               PlayerProfile& profile)
    : Token(color, board, base::toInt(seat.position)),
      m_info{.id = seat.playerid,
             .name = seat.name,
             .startMoney = base::toInt64(seat.start_money),
             .money = base::toInt64(seat.money_left),
             .bet = base::toInt(seat.bet)},
      m_profile(profile) {
  showMoney();
}

void Player::addMoney(std::int64_t amount) {
  m_info.money = base::saturatingAdd(m_info.money, amount);
  showMoney();
  updateMyOverallMoney(amount);
}

// A plain minus would overflow for the lowest 64-bit value; the saturating subtraction from zero
// gives the highest one instead.
void Player::subtractMoney(std::int64_t amount) { addMoney(base::saturatingSubtract(0, amount)); }

void Player::setMoney(std::int64_t amount) {
  m_info.money = amount;
  showMoney();
  if (isLocalPlayer(m_info.id)) GamePlay::getInstance().updateMyTotalMoney(amount);
}

// Token and profile are merely hidden, not removed, so m_profile can still be used afterwards.
void Player::leave() {
  m_hasLeft = true;
  setVisible(false);
  m_profile.stopAnimatingPlayerProfileOnTurn();
  m_profile.setVisible(false);
}

void Player::showMoney() {
  m_profile.showMoney(m_info.money);
  m_profile.updateMoneyUpDownLabelValue(m_info.money, m_info.startMoney);
}

void Player::updateMyOverallMoney(std::int64_t change) const {
  if (!isLocalPlayer(m_info.id)) return;
  GamePlay& game = GamePlay::getInstance();
  game.updateMyTotalMoney(base::saturatingAdd(game.getMyTotalMoney(), change));
}

}  // namespace SnakeLadder
