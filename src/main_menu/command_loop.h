#pragma once
#include <string>

#include "editors/app.h"

namespace scn {

// Reads one key at a time and runs the command it names, until Esc.
void MainCommandLoop(App& app);

// The whole run after the terminal is taken: start-up screen, the file of the command line (if
// any) loaded as F8 would load it, the loop, the exit animation.
int RunProgram(App& app, const std::string& start_file = {});

void ExitAnimation(UiContext& ui);

}  // namespace scn
