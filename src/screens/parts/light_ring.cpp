/*
 * Lays two card-sized layers of lamps behind a table card, unlit ones below and lit ones above,
 * and runs a timer on the upper layer. Each tick hides one lit lamp, so that the unlit lamp at the
 * same place shows through, and brings back the one before.
 */
#include "screens/parts/light_ring.h"

#include "ui/style.h"
#include "ui/widgets.h"

namespace screens {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A layer that covers the card exactly, placed by its top-left corner.
template <class T>
T& addCover(Node& card, std::unique_ptr<T> layer, int z) {
  layer->setSize(card.size());
  // Without this the top-left anchor given below would not count in the placement.
  layer->setIgnoreAnchor(false);
  return card.add(std::move(layer), {.at = {0, card.height()}, .anchor = anchor::kTopLeft, .z = z});
}

}  // namespace

LightRing& LightRing::tableBorderLights(Node& card) {
  Layer& unlit = addCover(card, std::make_unique<Layer>(), kUnlitDepth);
  LightRing& ring = addCover(card, std::make_unique<LightRing>(), kLitDepth);
  for (int index = 0; index < kLamps; ++index) {
    const Vec2 at = lampPosition(index + 1, card.size());
    ring.m_unlit[index] = &ui::addSprite(unlit, ui::picture::kLightOff, {.at = at, .tag = index + 1});
    ring.m_lit[index] = &ui::addSprite(ring, ui::picture::kLightOn, {.at = at, .tag = index + 1});
  }
  // The timer belongs to the ring it captures, so it does not outlast it.
  ring.schedule("chase", 0.2s, [&ring] { ring.blinkLights(); });
  return ring;
}

// Seven on each side and five along the top and the bottom; the corners have none.
Vec2 LightRing::lampPosition(int number, Size card) {
  // On a card of 240 by 400, lamp 1 is at 0, 50, lamp 8 at 40, 400, lamp 13 at 240, 350 and lamp
  // 20 at 200, 0.
  const auto up = [&](int eighths) { return std::trunc(eighths * card.height / 8); };
  const auto across = [&](int sixths) { return std::trunc(sixths * card.width / 6); };
  if (number <= 7) return {0, up(number)};
  if (number <= 12) return {across(number - 7), std::trunc(card.height)};
  if (number <= 19) return {card.width, up(20 - number)};
  return {across(25 - number), 0};
}

void LightRing::blinkLights() {
  getOnLightByIndex(m_dark).setVisible(true);
  // Wraps within 1 to 24: 23 gives 24, and 24 gives 1.
  m_dark = m_dark % kLamps + 1;
  getOnLightByIndex(m_dark).setVisible(false);
}

}  // namespace screens
