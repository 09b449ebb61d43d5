#pragma once
#include <initializer_list>

#include "editors/app.h"
#include "main_menu/command_loop.h"
#include "consoles/scripted/scripted_console.h"

namespace scn::test {

// The whole program on a scripted console: RunProgram until it ends or the key script runs out.
// Returns true when the program ended by itself.
inline bool RunScripted(App& app) {
  try {
    RunProgram(app);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

}  // namespace scn::test
