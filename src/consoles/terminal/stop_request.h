#pragma once
#include <csignal>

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
// In the signal handler (async-signal-safe): records the signal and wakes the key wait, and
// adds both stop signals to `handler_mask`, the mask the handler's return restores. From then
// on a further hang-up or termination waits, however soon it comes, until the program ends by
// the first (the copy of the unsaved changes whole and reported); SIGKILL still ends it at once.
void Record(int signal, sigset_t& handler_mask);
// The signal recorded, or 0.
int Pending();
// Readable from the moment a signal is recorded; -1 before Prepare.
int WakeFd();
// Throws StopRequested when a signal was recorded.
void ThrowIfPending();
// Ends the program by `signal`, what waited of the others dropped.
[[noreturn]] void EndBy(int signal);
}  // namespace stop_request

}  // namespace scn
