#pragma once
#include <string>

namespace scn {

// Gives the user's terminal back on the ways out that curses does not cover: SIGINT, SIGQUIT, a
// crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE), std::terminate, and a second SIGHUP or SIGTERM (the
// first is only recorded, see stop_request.h). A handler may only do what is safe in a signal,
// so everything it writes is prepared here, at start-up. A
// save cut short by a signal leaves no temporary file behind.
class TerminalGuard {
 public:
  // Before curses takes the terminal: remember the user's terminal modes.
  static void SaveModes();
  // With curses up: the one string that undoes every mode the program set (keypad, mouse,
  // attributes, cursor, alternate screen), then the handlers.
  static void Arm(const std::string& restore_sequence);
  // On the normal way out, after curses has given the terminal back itself.
  static void Disarm();
};

}  // namespace scn
