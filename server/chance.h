#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <iterator>
#include <random>
#include <vector>

#include "server/rules/board.h"

namespace server {

// Random numbers that are the same for one seed with every standard library, which its distributions are not.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : m_engine(seed) {}

  int between(int low, int high) {
    return low + static_cast<int>(m_engine() % static_cast<std::uint64_t>(high - low + 1));
  }
  std::chrono::milliseconds between(std::chrono::milliseconds low, std::chrono::milliseconds high) {
    return std::chrono::milliseconds(between(static_cast<int>(low.count()), static_cast<int>(high.count())));
  }
  bool oneIn(int count) { return between(1, count) == 1; }
  const auto& pick(const auto& choices) { return choices[between(0, static_cast<int>(std::size(choices)) - 1)]; }

 private:
  std::mt19937_64 m_engine;
};

// Rolls what has been queued, then by chance.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : m_chance(seed) {}

  void queue(const std::vector<int>& dice) { m_queued.insert(m_queued.end(), dice.begin(), dice.end()); }

  int roll() {
    if (m_queued.empty()) return m_chance.between(1, kDieFaces);
    const int die = m_queued.front();
    m_queued.pop_front();
    return die;
  }

 private:
  Chance m_chance;
  std::deque<int> m_queued;
};

}  // namespace server
