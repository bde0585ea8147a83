#pragma once

#include <vector>

#include "engine/canvas.h"

namespace engine {

// Where a frame may show other pixels than the one before it: upright rectangles of whole cells of a grid that starts
// at the screen's lower-left corner, within the screen, none overlapping another. Empty when the two draw the same.
//
// A piece counts as unchanged when the other frame has the same one and the unchanged pieces keep their order, so a
// pixel outside the area is drawn by the same pieces in the same order in both frames. A changed piece marks the cells
// that its triangles touch, in both frames.
std::vector<Rect> changedArea(const DrawList& before, const DrawList& after, const Rect& screen, Size cell);

}  // namespace engine
