#pragma once

namespace scn {

// SIGHUP and SIGTERM ask the program to stop, at any moment, in any window. The signal handler
// only records the signal and wakes the key wait; the console's key reading then throws this out
// of whatever window is open, and the program keeps a copy of the unsaved changes before it ends
// by the same signal. Nothing unsafe runs inside the handler.
struct StopRequested {
  int signal;
};

namespace stop_request {
// Before the handlers are armed: the wake-up channel.
void Prepare();
// In the signal handler (async-signal-safe): records the first signal and wakes the key wait.
// False when one was already recorded: a second signal, which ends the program at once.
bool Record(int signal);
// The signal recorded, or 0.
int Pending();
// Readable from the moment a signal is recorded; -1 before Prepare.
int WakeFd();
// Throws StopRequested when a signal was recorded.
void ThrowIfPending();
// From the moment the program starts keeping the unsaved changes: further hang-ups and
// terminations wait until the copy is whole and reported, then are dropped (SIGKILL still ends
// the program at once). Before it, a second one ends the program at once.
void HoldFurther();
// Ends the program by `signal`, what waited of the others dropped.
[[noreturn]] void EndBy(int signal);
}  // namespace stop_request

}  // namespace scn
