/*
 * Makes the curses console the one that OpenPlatformConsole hands out.
 */
#include "consoles/platform_console.h"

#include "consoles/terminal/ncurses_console.h"

namespace scn {

std::unique_ptr<Console> OpenPlatformConsole(bool use_mouse) { return std::make_unique<NcursesConsole>(use_mouse); }

}  // namespace scn
