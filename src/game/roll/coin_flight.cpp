/*
 * Schedules six timed sequences on a layer, one per coin, each of which later adds a sprite that
 * follows the curve. The settings sit in one shared constant object held by the callbacks, because
 * launch() returns before the coins land.
 */
#include "game/roll/coin_flight.h"

#include "engine/actions.h"
#include "game/pieces/player_profile.h"
#include "services/game_sound_manager.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

void play(const CoinFlight::Pulse& effect) {
  if (effect.node) effect.node->run(pulse(effect.half));
}

void fly(Node& layer, const std::shared_ptr<const CoinFlight>& flight, int index) {
  const CoinCurve& curve = flight->curve;
  GameSoundManager::getInstance().playIngameCoinTransaction();
  // An arrived coin is hidden but kept until the receiver's pulse is over, because its own
  // sequence must still run the arrival callback; only then is it removed.
  ui::addSprite(layer, "ingame_assests/coins.png", {.at = curve.from, .scale = flight->coinScale})
      .run(sequence(bezierTo(flight->flightTime, curve.control1, curve.control2, curve.to), hide(),
                    call([flight] { play(flight->receiver); }), delay(2 * flight->receiver.half), call([flight, index] {
                      if (flight->onArrival) flight->onArrival(index);
                    }),
                    removeSelf()));
}

}  // namespace

void launch(Node& layer, CoinFlight flight) {
  const auto shared = std::make_shared<const CoinFlight>(std::move(flight));
  for (int index = 0; index < kCoins; ++index) {
    // With a spacing of 0.125 s the coins start at 0, 0.125 and so on to 0.625 s.
    layer.run(sequence(delay(index * shared->spacing), call([shared] { play(shared->giver); }), call(shared->onStart),
                       delay(shared->leadIn), call([&layer, shared, index] { fly(layer, shared, index); })));
  }
}

CoinFlight betPayoutFlight(Node& layer, Vec2 from, PlayerProfile& winner) {
  return {.curve = animationFuncBiddingGetValues(layer.toLocal(from), layer.toLocal(winner.coinPoint())),
          .spacing = 0.125s,
          .flightTime = 0.75s,
          .receiver = {winner, 1s / 12.0}};
}

}  // namespace SnakeLadder
