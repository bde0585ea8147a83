#pragma once

#include <array>

#include "engine/node.h"

namespace screens {

// The lamps around the edge of a table card. One dark lamp travels clockwise.
class LightRing : public engine::Node {
 public:
  static constexpr int kLamps = 24;

  // Lays a ring behind the card.
  static void tableBorderLights(engine::Node& card);
  explicit LightRing(engine::Size card);

  // Lamps are numbered from 1, clockwise from the lowest on the left.
  static engine::Vec2 lampPosition(int number, engine::Size card);
  engine::Node& getOnLightByIndex(int number) const { return *m_lit.at(number - 1); }
  engine::Node& getOffLightByIndex(int number) const { return *m_unlit.at(number - 1); }

 private:
  // Moves the dark lamp on by one.
  void blinkLights();

  std::array<engine::Node*, kLamps> m_lit{};
  std::array<engine::Node*, kLamps> m_unlit{};
  int m_dark = kLamps;
};

}  // namespace screens
