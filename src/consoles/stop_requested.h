#pragma once

namespace scn {

// The user's system asks the program to stop, at any moment, in any window: a hang-up or a
// termination on a terminal, Ctrl-C, Ctrl-Break or a closed window on the Win32 console. The
// console's handler only records it and wakes the key wait; the console's key reading then throws
// this out of whatever window is open, and the program keeps a copy of the unsaved changes before
// it ends by the same request. `signal` is the request's signal number.
struct StopRequested {
  int signal;
};

// Each console door implements these for its system.
namespace stop_request {
// The request recorded, or 0.
int Pending();
// Ends the program as the request `signal` ends it, what waited of the others dropped.
[[noreturn]] void EndBy(int signal);

inline void ThrowIfPending() {
  if (const int signal = Pending()) throw StopRequested{signal};
}
}  // namespace stop_request

}  // namespace scn
