#pragma once
// The platform gives: StandardStreamHandle (files/posix/, files/windows/).
#include "files/file_handle.h"

namespace scn {

enum class StandardStream { kOutput, kError };

// The process's own handle of `stream`, borrowed: the caller releases it, never closes it. Not
// open when the process has no such stream.
FileHandle StandardStreamHandle(StandardStream stream);

}  // namespace scn
