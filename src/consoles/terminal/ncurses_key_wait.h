#pragma once
#include <chrono>

namespace scn {

// Waits until curses has a key to give or the terminal has input, and throws StopRequested as
// soon as SIGHUP or SIGTERM has been recorded: before the wait, and when it wakes the wait.
void WaitForKeyOrStop();

// Waits until curses has a key to give, the terminal has input or a stop is recorded (true), or
// until `deadline` (false). It never throws: what woke it is the caller's to read.
bool WaitForInputUntil(std::chrono::steady_clock::time_point deadline);

// Sleeps until `deadline`, the terminal's input left for later, and throws StopRequested as soon
// as SIGHUP or SIGTERM has been recorded.
void WaitForStopUntil(std::chrono::steady_clock::time_point deadline);

}  // namespace scn
