#pragma once
#include "editors/app.h"

namespace scn {

// The information panel right of the map: its boxes and labels, drawn once per editor run.
void DrawHexPanel(TextScreen& screen);

// Writes the decoded values of hex (x, y), and bytes 0 to 3 raw on the section bars.
void ShowHexInfo(App& app, int x, int y);

}  // namespace scn
