#pragma once
#include <memory>
#include <stdexcept>

#include "screen/console.h"

namespace scn {

// The console cannot be used (no terminal or console, or a terminal type terminfo does not know).
struct ConsoleUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The console of the system the program is built for, which takes the user's screen and gives it
// back when destroyed: the terminal through curses, or the Win32 console. Without `use_mouse` the
// mouse stays the console's own (its text selection and scrolling).
std::unique_ptr<Console> OpenPlatformConsole(bool use_mouse);

}  // namespace scn
