#pragma once
#include <span>

#include "editors/app.h"

namespace scn {

using Command = void (*)(App&);

struct MainCommand {
  KeyCode key;
  Command run;
};

// The main menu's keys and the commands they call; adding a command is one row.
std::span<const MainCommand> MainCommands();

}  // namespace scn
