#pragma once
#include <string>

#include "document/unsaved_copy.h"

namespace scn {

// What standard error is told after a stop request (a hang-up, a termination, Ctrl-C on the Win32
// console); empty when nothing needed keeping.
std::string StopReport(const UnsavedCopy& copy);

// After the console has been given back: the report where it can still be written, then the
// end by the request itself, so the parent sees why the program ended.
[[noreturn]] void EndByStopSignal(int signal, const UnsavedCopy& copy);

}  // namespace scn
