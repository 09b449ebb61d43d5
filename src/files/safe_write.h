#pragma once
// The platform gives: RemovePendingTemporary; the rest is platform-free.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "files/write_failure.h"

namespace scn {

enum class WriteMode { kCreateOrReplace, kCreateOnly };  // kCreateOnly fails when `path` exists

// Writes `bytes` as the whole content of `path` so that no reader ever sees half a file and no
// temporary name is left behind (a file without a name that is then given one, where the system
// and the file system allow, else a temporary beside it that is removed on every failure and by
// the stop handlers). A file
// that exists is written over as the editor saves (WriteOver in file_overwrite.h: its lock
// held, its bits, owner, group and other names kept; one the user may not write is refused); a
// path through symbolic links writes the file they end at, which is made if it does not exist
// yet. kCreateOnly never follows a link. With kCreateOrReplace, a character device or a FIFO
// is written straight into (stream_output.h). Returns "" on success, else WriteFailureText.
std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode);

// Writes a piece of new content; 0 or the errno of its failure.
using PieceWriter = std::function<int(std::span<const std::uint8_t> piece)>;
// Makes a file's whole content, handing it to `write` a piece at a time as it is made; 0, or the
// first failure `write` returned. It may be called a second time and must then make the same bytes.
using ContentMaker = std::function<int(const PieceWriter& write)>;
// The same for content made as it is written, so that it is never held whole: the pieces go
// into the new file that then takes the name (into the file itself, where WriteOver must write
// there, only once the whole content is made).
std::string WriteFileSafely(const std::string& path, const ContentMaker& make, WriteMode mode);

// Both of the same, with the failure as it is.
WriteFailure WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode);
WriteFailure WriteWhole(const std::string& path, const ContentMaker& make, WriteMode mode);

// For the fatal-signal handlers: removes the named temporary file of a save under way, if there
// is one. Safe in a signal handler (one unlinkat, nothing else).
void RemovePendingTemporary() noexcept;

}  // namespace scn
