#pragma once

namespace scn::console_stop {

// Ctrl-C, Ctrl-Break and a closed console window (or the user's logoff, the system's shutdown)
// are stop requests from then on, recorded once (consoles/stop_requested.h). Windows ends the
// program when the handler of a close returns: that handler returns never, and the program ends
// itself once the copy of the unsaved changes is whole and named.
void Arm();
// The event signalled from the moment a request is recorded (a HANDLE); null before Arm.
void* WakeEvent();

}  // namespace scn::console_stop
