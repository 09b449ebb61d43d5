#pragma once
#include "app.h"

namespace scn {

// Finds the scenario's map file (as named, then under SCENARIO/) and draws its terrain into the
// map area (columns 4-48, rows 4-43) of the 50-line screen; the legends only when asked.
void DrawMapPreview(App& app, bool show_legend);

}  // namespace scn
