#pragma once
#include "editors/app.h"

namespace scn {

// Hex (x, y), counted from 1, sits at this screen cell of the 50-line screen: the map fills
// columns 4-48 and rows 4-43, inside the frame from (3,3) to (49,44) that the editor draws.
constexpr int HexScreenColumn(int x) { return x + 3; }
constexpr int HexScreenRow(int y) { return y + 3; }

// Finds the scenario's map file (as named, then under SCENARIO/) and draws its terrain into the
// map area (columns 4-48, rows 4-43) of the 50-line screen; the legends only when asked.
// A missing or short file leaves the hexes it does not cover in the frame's fill, silently.
void DrawMapPreview(App& app, bool show_legend);

}  // namespace scn
