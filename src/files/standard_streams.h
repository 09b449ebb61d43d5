#pragma once
// The platform gives: StandardInput, and each stream's own handle (standard_stream_handle.h).
#include <cstdint>
#include <span>
#include <string_view>

#include "files/file_handle.h"

namespace scn {

// The whole of `bytes` to the process's standard output or standard error, unbuffered; 0 or the
// errno of the failure.
int WriteStandardOutput(std::span<const std::uint8_t> bytes);
int WriteStandardError(std::string_view text);

// A handle of its own on the process's standard input; 0 or the errno.
int StandardInput(FileHandle& file);

}  // namespace scn
