#include "main_menu/command_loop.h"

#include "main_menu/file_commands.h"
#include "main_menu/main_commands.h"
#include "main_menu/main_screen.h"
#include "main_menu/unsaved_changes.h"
#include "main_menu/video_mode.h"
#include "editors/undo_keys.h"

namespace scn {

void MainCommandLoop(App& app) {
  for (;;) {
    OpenRequestedFile(app);
    ShowWorkFile(app);
    app.at_main_menu = true;
    const KeyCode key = KeyAfterNote(app);
    app.at_main_menu = false;
    if (key == kEndKey && MayLeaveDocument(app, LeaveFor::kExit)) return;
    if (UndoOrRedo(app, key)) continue;
    for (const MainCommand& command : MainCommands())
      if (command.key == key) command.run(app);
  }
}

// Start-up and shut-down in their fixed order; the console has already taken the terminal.
int RunProgram(App& app, const std::string& start_file) {
  app.doc = ScenarioDocument{};
  SaveVideoMode(app);
  DrawStartupScreen(app.screen);
  ShowWorkFile(app);  // "NONE" already under the box of a start file that cannot be loaded
  if (!start_file.empty()) LoadNamedFile(app, start_file);
  MainCommandLoop(app);
  ExitAnimation(app);
  RestoreVideoMode(app);
  return 0;
}

}  // namespace scn
