#pragma once

#include "betting/ranking.h"
#include "engine/node.h"

// The figures of an endless round. They stand in five columns: one of captions, then one for each of the first four
// ranks.
namespace betting {

// The local player's money; `y` is the height of its middle. `own` may be null.
engine::Node& addMoneyPanel(engine::Node& screen, const VYN_Tasks::PlayerResultInfoStruct* own, float y);
// The panel for what each lost, won and is left with, with its captions, hanging a little below `top`.
engine::Node& addTotalsPanel(engine::Node& screen, const ResultLines& lines, float top);
// The four places at the height `y`, each with its figures in the totals panel.
void addPlaces(engine::Node& screen, engine::Node& totals, const ResultLines& lines, float y);
// A list of the wins for each kind of bet. The lines must live as long as the screen.
void addWinsTable(engine::Node& screen, const ResultLines& lines, float bottom, float top);

}  // namespace betting
