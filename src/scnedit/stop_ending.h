#pragma once
#include <string>

#include "document/unsaved_copy.h"

namespace scn {

// What standard error is told after a stop by SIGHUP or SIGTERM; empty when nothing needed keeping.
std::string StopReport(const UnsavedCopy& copy);

// After the terminal has been given back: the report where it can still be written, then the
// end by the signal itself, so the parent sees why the program ended.
[[noreturn]] void EndByStopSignal(int signal, const UnsavedCopy& copy);

}  // namespace scn
