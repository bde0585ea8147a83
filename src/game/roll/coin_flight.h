#pragma once

#include <functional>

#include "game/effects.h"
#include "game/roll/coin_curves.h"

namespace SnakeLadder {

class PlayerProfile;

inline constexpr int kCoins = 6;
inline constexpr int kLastCoin = kCoins - 1;

// Six coins, one after the other. Points are the game layer's; every node and callback may be left out.
struct CoinFlight {
  struct Pulse {
    engine::Weak<> node;
    engine::Seconds half{};
  };

  CoinCurve curve;
  engine::Seconds spacing;
  engine::Seconds flightTime;
  float coinScale = 1;

  // Each coin starts with the giver's pulse and `onStart`, and leaves after the lead-in.
  Pulse giver;
  Done onStart;
  engine::Seconds leadIn{};
  // It has arrived when the receiver's pulse is over. Coins count from 0.
  Pulse receiver;
  std::function<void(int coin)> onArrival;
};

void launch(engine::Node& layer, CoinFlight flight);

// What every won bet shares: coins drop from a point in the world onto a profile.
CoinFlight betPayoutFlight(engine::Node& layer, engine::Vec2 from, PlayerProfile& winner);

}  // namespace SnakeLadder
