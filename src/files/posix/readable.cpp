/*
 * Asks access(2), which judges by the real user, not the effective one.
 */
#include <unistd.h>

#include "files/file_presence.h"

namespace scn {

bool Readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

}  // namespace scn
