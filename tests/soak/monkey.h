#pragma once

#include <random>

#include "host/game.h"

namespace soak {

// A player who has no idea what they are doing, but never quits.
class Monkey {
 public:
  enum class Mood {
    kPlaying,   // keeps to the table, so that games reach their end
    kRestless,  // touches anything
    kUnlucky,   // and the network and the app come and go as well
  };

  Monkey(host::Game& game, unsigned seed) : m_game(game), m_random(seed) {}

  void play(Mood mood, engine::Seconds time);

 private:
  void playTurn();
  void fidget();
  void disturb();
  void tapAnyButton();
  engine::Vec2 anywhere();
  int below(std::size_t limit) { return std::uniform_int_distribution<int>(0, limit - 1)(m_random); }

  host::Game& m_game;
  std::mt19937 m_random;
  int m_turnsWithoutRoll = 0;
};

}  // namespace soak
