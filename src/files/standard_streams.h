#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace scn {

// The whole of `bytes` to the process's standard output or standard error, unbuffered; 0 or the
// errno of the failure.
int WriteStandardOutput(std::span<const std::uint8_t> bytes);
int WriteStandardError(std::string_view text);

}  // namespace scn
