/*
 * Moves money between the pot, the players and the bidding strip, in coin flights whose arrival
 * callbacks book the amounts. Each entry point takes a continuation and calls it at once when
 * there is nothing to animate, otherwise after a chosen coin has arrived or the pot has settled.
 * The callbacks run after the entry points have returned, so they copy what they need of the roll.
 * Players are held weakly or looked up again, since they can leave while coins are in the air.
 */
#include "game/roll/pot_payouts.h"

#include "base/numbers.h"
#include "betting/bidding_panel.h"
#include "engine/actions.h"
#include "game/board/dice_frames.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/look.h"
#include "game/roll/coin_flight.h"
#include "game/roll/money_step.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;
using base::toInt64;

namespace {

constexpr const char* kBetBurst = "ingame_assests/Animations/BetDiceBlastBack.plist";
constexpr Seconds kQuickPulse = 0.05s;

// Changes the pot when the floating amount has had its time, and goes on a little later.
void settlePot(Stage& stage, std::int64_t gain, Done done) {
  // The pot changes after 0.8 s and `done` follows 0.5 s later, 1.3 s in all. A negative gain
  // takes money out.
  stage.layer().run(sequence(delay(kMoneyDelay), call([&stage, gain] { stage.pot().AddAmountInPot(gain); }),
                             delay(kPauseAfterMoney), call(std::move(done))));
}

CoinFlight potFlight(Node& layer, Vec2 from, Vec2 to, Node& giver) {
  return {.curve = highArc(layer.toLocal(from), layer.toLocal(to), layer.width()),
          .spacing = 1s / 6.0,
          .flightTime = 1s,
          .coinScale = 0.8,
          .giver = {giver, kQuickPulse},
          .leadIn = 2 * kQuickPulse};
}

void animationFuncLorbaTransactMoney(Stage& stage, BiddingPanel& strip, std::int64_t potCut, const Done& done) {
  Node& layer = stage.layer();
  Node& holder = *stage.pot().parent();
  Node& six = *strip.getItemSixForInGameAnimation();
  addBurst(strip, kBetBurst, {.at = strip.toLocal(six.worldPosition()), .z = -1});

  const Vec2 end{layer.toLocal(six.worldPosition()).x - 30, layer.height() - 120};
  // A cut of 500 becomes a change of -500, which serves both as the floating label and as the
  // amount added to the pot.
  const std::int64_t change = base::saturatingSubtract(0, potCut);
  CoinFlight flight{.curve = animationFuncLorbaGetValues(layer.toLocal(holder.worldPosition()), end),
                    .spacing = 0.1s,
                    .flightTime = 0.6s,
                    .leadIn = 2 * kQuickPulse};
  flight.giver = {stage.pot(), kQuickPulse};
  flight.receiver = {six.childByTag(BiddingPanel::kSixPictureTag), kQuickPulse};
  // Only the last coin books the cut, so it is applied once however many coins fly.
  flight.onArrival = [&stage, &holder, change, done](int coin) {
    if (coin != kLastCoin) return;
    showMoneyUpdateLabelWithAnimation(stage.layer(), holder, change);
    settlePot(stage, change, done);
  };
  launch(layer, std::move(flight));
}

// The walk does not wait for the money: `done`, if there is one, comes with the last coin.
void animationFuncBiddingTransactMoney(Node& layer, Vec2 from, Player& winner, std::int64_t reward, const Done& done) {
  CoinFlight flight = betPayoutFlight(layer, from, winner.getPlayerProfile());
  // The winner may leave during the flight. showGain then does nothing, but `done` still runs, so
  // the roll goes on.
  flight.onArrival = [&layer, winner = Weak(winner), reward, done](int coin) {
    if (coin != kLastCoin) return;
    showGain(layer, winner, reward);
    if (done) done();
  };
  launch(layer, std::move(flight));
}

}  // namespace

void payDiceBets(Stage& stage, Seats& seats, BiddingPanel& strip, const VYN_Tasks::DiceNumberReceivedStruct& roll,
                 const Done& done) {
  if (roll.betWinners.empty()) return done();
  const int value = base::toInt(roll.diceValue);
  const std::int64_t reward = toInt64(roll.betReward);
  const std::int64_t potCut = toInt64(roll.betPotSub);

  if (value == kSix) return animationFuncLorbaTransactMoney(stage, strip, potCut, done);
  if (!isDiceValue(value)) {
    // For a value that fails the check, winners and pot are settled on the spot, without label,
    // flight or delay.
    for (Player* const winner : seats.findAll(roll.betWinners)) winner->addMoney(reward);
    stage.pot().SubtractAmountInpot(potCut);
    return done();
  }

  Node& layer = stage.layer();
  const float x = layer.toLocal(strip.getDicePositionForInGameAnimation(value)).x;
  addBurst(layer, kBetBurst, {.at = {x, layer.height() - 100}});
  Sprite& dice = ui::addSprite(layer, picture::kStillDice, {.at = {x - 20, layer.height() - 70}, .scale = kDiceScale});
  // The winners are looked up by id once the dice has settled, since a pointer taken now could
  // belong to a player who has left by then.
  const auto pay = [&stage, &seats, &dice, ids = roll.betWinners, reward, potCut, done] {
    const std::vector<Player*> winners = seats.findAll(ids);
    // The loop binds references into the vector, so that comparing addresses finds the last
    // element; with a copied pointer the test would never hold and `done` would be lost. Of three
    // winners, the first two flights get an empty callback and the third gets `done`.
    for (Player* const& winner : winners) {
      animationFuncBiddingTransactMoney(stage.layer(), dice.worldPosition(), *winner, reward,
                                        &winner == &winners.back() ? done : nullptr);
    }
    stage.pot().SubtractAmountInpot(potCut);
    // If all winners have left meanwhile, no flight carries `done`, so it is called here.
    if (winners.empty()) done();
  };
  // The dice removes itself only after `pay`, which still reads its position.
  dice.run(sequence(settlingDice(value), call(pay), removeSelf()));
}

void animationFuncLadderClimbTransactMoney(Stage& stage, Player* mover, const VYN_Tasks::LadderClimbTransaction& climb,
                                           const Done& done) {
  constexpr int kPayingCoin = 2;
  const std::int64_t potChange = base::saturatingSubtract(0, toInt64(climb.potSub));
  if (!mover) {
    stage.pot().AddAmountInPot(potChange);
    return done();
  }

  PlayerProfile& profile = mover->getPlayerProfile();
  CoinFlight flight = potFlight(stage.layer(), stage.pot().mouth(), profile.coinPoint(), stage.pot());
  flight.receiver = {profile, kQuickPulse};
  flight.onArrival = [&stage, mover = Weak(mover), gain = toInt64(climb.playerAdd), potChange, done](int coin) {
    // Testing for a single coin number keeps the payout from being booked more than once.
    if (coin != kPayingCoin) return;
    showGain(stage.layer(), mover, gain);
    settlePot(stage, potChange, done);
  };
  launch(stage.layer(), std::move(flight));
}

void animationFuncSnakeBiteTransactMoney(Stage& stage, Player* mover, const VYN_Tasks::SnakeBiteTransaction& bite,
                                         const Done& done) {
  const std::int64_t potChange = toInt64(bite.potAdd);
  if (!mover) {
    stage.pot().AddAmountInPot(potChange);
    return done();
  }

  PlayerProfile& profile = mover->getPlayerProfile();
  CoinFlight flight = potFlight(stage.layer(), profile.coinPoint(), stage.pot().mouth(), profile);
  flight.onArrival = [&stage, mover = Weak(mover), loss = toInt64(bite.playerSub), potChange, done](int coin) {
    // The pot wobbles from the arrival of coin 0 until the last coin; only then are the loss and
    // the pot's gain booked.
    if (coin == 0) stage.pot().startWobbling();
    if (coin != kLastCoin) return;
    stage.pot().stopWobbling();
    showLoss(stage.layer(), mover, loss);
    settlePot(stage, potChange, done);
  };
  launch(stage.layer(), std::move(flight));
}

}  // namespace SnakeLadder
