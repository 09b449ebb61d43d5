#pragma once
// The platform gives both calls: where the running program's file is.
#include <string>

namespace scn {

// Told the program's first argument at its start: where the system cannot tell the program's
// own path, it is found from that name (and PATH) as a shell would have found it.
void RememberProgramArgument(const char* argv0);

// The absolute path of the running program's file; empty when it cannot be told.
std::string ProgramPath();

}  // namespace scn
