/*
 * Sizes a banner to its text and rests its bottom on the top edge of the screen, so it starts out
 * of sight; showNotification lowers it by 150, lifts it back and removes it.
 */
#include "game/panels/in_game_notification.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using namespace engine::actions;

void InGameNotification::initDisplay(const std::string& text) {
  Label& label = ui::addLabel(*this, text, {.size = 30, .font = Label::kSystemFont});
  setSize(label.size());
  label.setPosition(centre());
  setIgnoreAnchor(false);
  apply({.at = visibleSize().point(0.5, 1), .anchor = anchor::kBottom});
}

void InGameNotification::showNotification() {
  run(sequence(moveBy(2s, {0, -150}), moveBy(2s, {0, 150}), removeSelf()));
}

}  // namespace SnakeLadder
