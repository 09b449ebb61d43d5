#pragma once
#include <csignal>

#include "consoles/stop_requested.h"

namespace scn {

// On a terminal SIGHUP and SIGTERM ask the program to stop (consoles/stop_requested.h). Nothing
// unsafe runs inside the signal handler.
namespace stop_request {
// Before the handlers are armed: the wake-up channel.
void Prepare();
// In the signal handler (async-signal-safe): records the signal and wakes the key wait, and
// adds both stop signals to `handler_mask`, the mask the handler's return restores. From then
// on a further hang-up or termination waits, however soon it comes, until the program ends by
// the first (the copy of the unsaved changes whole and reported); SIGKILL still ends it at once.
void Record(int signal, sigset_t& handler_mask);
// Readable from the moment a signal is recorded; -1 before Prepare.
int WakeFd();
}  // namespace stop_request

}  // namespace scn
