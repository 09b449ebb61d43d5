#pragma once
// The platform gives: ModuleEntry (a shared library, or a DLL, and one of its entry points).
#include <string>

namespace scn {

// The address of `entry` in the shared module at `path`, loaded for the rest of the run and its
// symbols bound as they are called; nullptr with the loader's reason in `why` when it cannot be.
void* ModuleEntry(const std::string& path, const char* entry, std::string& why);

}  // namespace scn
