#pragma once

namespace scn {

// Waits until curses has a key to give or the terminal has input, and throws StopRequested as
// soon as SIGHUP or SIGTERM has been recorded: before the wait, and when it wakes the wait.
void WaitForKeyOrStop();

}  // namespace scn
