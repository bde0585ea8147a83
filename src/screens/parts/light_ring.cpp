#include "screens/parts/light_ring.h"

#include "ui/style.h"
#include "ui/widgets.h"

namespace screens {

using namespace engine;
using namespace std::chrono_literals;

void LightRing::tableBorderLights(Node& card) { card.add(std::make_unique<LightRing>(card.size()), {.z = -1}); }

LightRing::LightRing(Size card) {
  for (int index = 0; index < kLamps; ++index) {
    const Vec2 at = lampPosition(index + 1, card);
    m_unlit[index] = &ui::addSprite(*this, ui::picture::kLightOff, {.at = at});
    m_lit[index] = &ui::addSprite(*this, ui::picture::kLightOn, {.at = at, .z = 1});
  }
  schedule("chase", 0.2s, [this] { blinkLights(); });
}

// Seven on each side and five along the top and the bottom; the corners have none.
Vec2 LightRing::lampPosition(int number, Size card) {
  const auto up = [&](int eighths) { return std::trunc(eighths * card.height / 8); };
  const auto across = [&](int sixths) { return std::trunc(sixths * card.width / 6); };
  if (number <= 7) return {0, up(number)};
  if (number <= 12) return {across(number - 7), up(8)};
  if (number <= 19) return {card.width, up(20 - number)};
  return {across(25 - number), 0};
}

void LightRing::blinkLights() {
  getOnLightByIndex(m_dark).setVisible(true);
  m_dark = m_dark % kLamps + 1;
  getOnLightByIndex(m_dark).setVisible(false);
}

}  // namespace screens
