#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace scn {

enum class WriteMode { kCreateOrReplace, kCreateOnly };  // kCreateOnly fails when `path` exists

// Writes `bytes` as the whole content of `path` so that no reader ever sees half a file and no
// temporary name is left behind (O_TMPFILE + linkat where the file system allows, else a
// temporary beside it that is removed on every failure and by the signal handlers).
// A replaced file keeps its permission bits, and its owner and group where they can be given.
// Returns "" on success, else the reason in plain words ("the disk is full").
std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode);

// For the fatal-signal handlers: removes the named temporary file of a save under way, if there
// is one. Safe in a signal handler (one unlinkat, nothing else).
void RemovePendingTemporary() noexcept;

}  // namespace scn
