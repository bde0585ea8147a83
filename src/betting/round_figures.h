#pragma once

#include "betting/ranking.h"
#include "engine/node.h"

// The figures of an endless round. They stand in five columns: one of captions, then one for each of the first four
// ranks.
namespace betting {

// The local player's money, and the four places; `y` is the height of their middle. `own` may be null.
engine::Node& addMoneyPanel(engine::Node& screen, const VYN_Tasks::PlayerResultInfoStruct* own, float y);
void addPlaces(engine::Node& screen, const ResultLines& lines, float y);
// What each lost, won and is left with, in a panel that hangs a little below `top`.
engine::Node& addTotalsPanel(engine::Node& screen, const ResultLines& lines, float top);
// A list of the wins for each kind of bet. The lines must live as long as the screen.
void addWinsTable(engine::Node& screen, const ResultLines& lines, float bottom, float top);

}  // namespace betting
