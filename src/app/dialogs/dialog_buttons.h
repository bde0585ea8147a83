#pragma once

#include "app/dialogs/dialog_kinds.h"
#include "engine/menu.h"

namespace app::dialogs {

inline constexpr int kButtonsTag = 745;
inline constexpr int kPositiveTag = 746;
inline constexpr int kNegativeTag = 747;

// Each adds tagged buttons to `row`, whose origin lies at the middle of the bottom edge of a panel of that size.
void addSingleButton(engine::Node& row, engine::Size panel, Buttons style, const engine::MenuItem::Handler& onPress);
void addButtonPair(engine::Node& row, engine::Size panel, Buttons style, const engine::MenuItem::Handler& onPress);

}  // namespace app::dialogs
