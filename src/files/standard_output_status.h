#pragma once
// The platform gives: nothing.

namespace scn {

// A program's exit status once its results have gone to standard output: `status` when every byte
// got there; when a write failed (a full disk, a closed descriptor), 1, with
// "PROGRAM: write error: REASON" on standard error, as GNU tools end.
int StatusAfterStandardOutput(const char* program, int status);

}  // namespace scn
