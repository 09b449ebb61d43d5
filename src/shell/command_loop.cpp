/*
 * Prepares the screen and an empty document, then calls ShowWorkFile and reads one key per turn
 * until Esc ends the loop.
 */
#include "shell/command_loop.h"

#include "shell/main_commands.h"
#include "shell/main_screen.h"

namespace scn {

void MainCommandLoop(App& app) {
  for (;;) {
    ShowWorkFile(app);
    const KeyCode key = app.GetKey();
    if (key == key::Esc) return;
    // A key without a table entry runs nothing.
    for (const MainCommand& command : MainCommands())
      if (command.key == key) command.run(app);
  }
}

int RunProgram(App& app) {
  app.screen.SetLines25();
  app.screen.HideCursor();
  app.doc = ScenarioDocument{};
  app.doc.load_status = 1;
  DrawStartupScreen(app.screen);
  MainCommandLoop(app);
  ExitAnimation(app);
  return 0;
}

}  // namespace scn
