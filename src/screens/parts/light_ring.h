#pragma once

#include <array>

#include "engine/layer.h"

namespace screens {

// The lamps around the edge of a table card, on two layers behind it: the lit lamps over the unlit ones. One dark
// lamp travels clockwise.
class LightRing : public engine::Layer {
 public:
  static constexpr int kLamps = 24;
  static constexpr int kLitDepth = -1;
  static constexpr int kUnlitDepth = -2;

  // Lays both layers behind the card; the lit one runs the chase.
  static LightRing& tableBorderLights(engine::Node& card);

  // Lamps are numbered from 1, clockwise from the lowest on the left.
  static engine::Vec2 lampPosition(int number, engine::Size card);
  engine::Node& getOnLightByIndex(int number) const { return *m_lit.at(number - 1); }
  engine::Node& getOffLightByIndex(int number) const { return *m_unlit.at(number - 1); }

 private:
  // Moves the dark lamp on by one.
  void blinkLights();

  std::array<engine::Node*, kLamps> m_lit{};
  // On the unlit layer, a sibling that lives and dies with the same card.
  std::array<engine::Node*, kLamps> m_unlit{};
  int m_dark = kLamps;
};

}  // namespace screens
