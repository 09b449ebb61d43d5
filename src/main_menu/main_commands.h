#pragma once
#include <span>
#include <string_view>

#include "editors/app.h"

namespace scn {

using Command = void (*)(App&);

// A key of the main menu: what the menu lists after the key's label ("F1 : Scenario data."),
// what --help lists ("F1 scenario data") and the command it calls.
struct MainCommand {
  KeyCode key;
  std::string_view menu_text;
  std::string_view brief;
  Command run;
};

// The main menu's keys and the commands they call; adding a command is one row.
std::span<const MainCommand> MainCommands();

// The key that ends the program at the main menu (asking first about unsaved changes), and
// what --help calls it.
inline constexpr KeyCode kEndKey = key::Esc;
inline constexpr std::string_view kEndBrief = "end";

}  // namespace scn
