#pragma once
// A private stand-in for the shared safe file writer until it reaches this branch; same
// declaration, so the callers do not change when it is replaced.
#include <cstdint>
#include <span>
#include <string>

namespace scn {
enum class WriteMode { kCreateOrReplace, kCreateOnly };  // kCreateOnly fails when `path` exists
std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode);
}  // namespace scn
