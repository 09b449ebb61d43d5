#include "app.h"
#include "shell/command_loop.h"
#include "ui/ncurses_console.h"

int main() {
  scn::NcursesConsole console;
  scn::App app(console);
  return scn::RunProgram(app);
}
