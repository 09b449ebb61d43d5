#include <cstdio>

#include "app.h"
#include "shell/command_loop.h"
#include "ui/form_engine.h"
#include "ui/ncurses_console.h"

int main() {
  try {
    scn::NcursesConsole console;
    scn::App app(console);
    return scn::RunProgram(app);
  } catch (const scn::TerminalError& e) {
    std::fprintf(stderr, "scnedit: %s\n", e.what());
    return 1;
  } catch (const scn::FormSetupError&) {
    return scn::FormSetupError::kExitCode;  // the error line has been shown and a key read
  }
}
