#pragma once

#include <array>
#include <cstdint>

namespace server {

using Coins = std::int64_t;

enum class Mode { Classic, Endless };

// What a table costs and what its events are worth.
struct Stakes {
  Mode mode = Mode::Classic;
  Coins boot = 0;
  Coins houseCharge = 0;  // Kept from the pot when it is won.
  Coins ladderClimb = 0;
  Coins snakeBite = 0;
  Coins gotiPeetna = 0;
  Coins jackpot = 0;  // Classic: percent of the pot. Endless: coins.
  Coins diceBetWin = 0;
  Coins diceBetCharge = 0;  // Taken from every seat at every turn.

  bool operator==(const Stakes&) const = default;
};

constexpr Stakes classicStakes(Coins boot) {
  return {.mode = Mode::Classic,
          .boot = boot,
          .houseCharge = boot / 10,
          .ladderClimb = boot / 10,
          .snakeBite = boot / 5,
          .gotiPeetna = boot / 10,
          .jackpot = 5,
          .diceBetWin = boot / 50};
}

inline constexpr Coins kPublicBoot = 1000;
inline constexpr std::array<Coins, 4> kPrivateBoots{500, 1000, 5000, 100'000};

inline constexpr Stakes kEndlessStakes{
    .mode = Mode::Endless, .ladderClimb = 50, .gotiPeetna = 100, .jackpot = 300, .diceBetWin = 50, .diceBetCharge = 10};

// The least that a wallet must hold to sit down, and to stay for another game.
constexpr Coins entryMinimum(const Stakes& stakes) {
  constexpr Coins kEndlessMinimum = 500;
  return stakes.mode == Mode::Classic ? stakes.boot : kEndlessMinimum;
}

}  // namespace server
