/*
 * Floats a change of money up from a player's profile and books it there after a delay; a loss
 * takes the same path as a negative gain.
 */
#include "game/roll/money_step.h"

#include "base/numbers.h"

namespace SnakeLadder {

using namespace engine;

void creditLater(Node& layer, const Weak<Player>& player, std::int64_t amount) {
  after(layer, kMoneyDelay, [player, amount] {
    if (player) player->addMoney(amount);
  });
}

void showGain(Node& layer, const Weak<Player>& player, std::int64_t amount) {
  if (!player || player->hasLeft()) return;
  showMoneyUpdateLabelWithAnimation(layer, player->getPlayerProfile(), amount);
  creditLater(layer, player, amount);
}

void showLoss(Node& layer, const Weak<Player>& player, std::int64_t amount) {
  // A loss of 250 becomes a gain of -250; saturating keeps the most negative amount from
  // overflowing.
  showGain(layer, player, base::saturatingSubtract(0, amount));
}

}  // namespace SnakeLadder
