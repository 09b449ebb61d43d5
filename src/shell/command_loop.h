#pragma once
#include "app.h"

namespace scn {

// Reads one key at a time and runs the command it names, until Esc.
void MainCommandLoop(App& app);

// The whole run after the terminal is taken: start-up screen, loop, exit animation.
int RunProgram(App& app);

void ExitAnimation(UiContext& ui);

}  // namespace scn
