#pragma once
// The platform gives: nothing; the kinds are file_status.h's.
#include <optional>
#include <string>

#include "files/file_replacement.h"

namespace scn {

// An output that is no file but a character device or a FIFO (/dev/null, a terminal, a named
// pipe) is written straight into, as a shell's redirection does: no file beside it, no rename,
// no lock; a FIFO waits for a program to read it. Nothing when `path` names no such output
// (also when it became a file meanwhile): it is then written as a file.
std::optional<WriteFailure> WriteIntoStream(const std::string& path, const FileFiller& fill);

}  // namespace scn
