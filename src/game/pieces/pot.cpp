/*
 * Keeps a number and its label in step: adding and subtracting work out a new amount and hand it
 * to the one setter, which stores it and rewrites the text. The arithmetic saturates, so a huge
 * amount stops at the type's limit instead of wrapping round.
 */
#include "game/pieces/pot.h"

#include "base/numbers.h"
#include "engine/actions.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/motions.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kWobble = 1;

}  // namespace

Pot::Pot(const std::string& file, GameMode mode)
    : Sprite(file),
      m_label(ui::addLabel(*this, "", {.size = 35},
                           {.at = {width() / 2, -40},
                            .anchor = anchor::kBottom,
                            .visible = mode != GameMode::Infinite,
                            .globalZ = depth::kBottomStrip})) {
  m_instance = this;
  setGlobalZ(depth::kBottomStrip);
}

void Pot::setInitailAmountInPot(std::int64_t amount) {
  m_amount = amount;
  updateValueOnPot();
}

void Pot::AddAmountInPot(std::int64_t amount) { setInitailAmountInPot(base::saturatingAdd(m_amount, amount)); }

void Pot::SubtractAmountInpot(std::int64_t amount) {
  setInitailAmountInPot(base::saturatingSubtract(m_amount, amount));
}

void Pot::updateValueOnPot() { m_label.setString(shortChips(m_amount)); }

void Pot::startWobbling() { run(ui::wobble(-5, 0.05s), kWobble); }

void Pot::stopWobbling() {
  stopActions(kWobble);
  // Stopping can catch the sprite in mid-swing, so it is turned back upright afterwards.
  run(rotateTo(0.05s, 0));
}

}  // namespace SnakeLadder
