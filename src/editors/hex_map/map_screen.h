#pragma once
#include <functional>
#include <string_view>

#include "editors/app.h"

namespace scn {

// What the hex map editor and the unit editor share: the whole 80 x 50 window with its title and
// keys, and the single-line frame the terrain preview is drawn into.
void DrawMapEditorFrame(TextScreen& screen, std::string_view title, std::string_view keys);

// Runs a map editor: the must-load check, then `run` on the 50-line screen between saving the
// 25-line screen in slot 4 and restoring it on 25 lines again.
void RunOnMapScreen(App& app, const std::function<void()>& run);

}  // namespace scn
