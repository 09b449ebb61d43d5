/*
 * Checks the kind at the path, opens it, checks the opened handle again, then lets `fill` write
 * and closes it.
 */
#include "files/stream_output.h"

#include <cerrno>

#include "files/file_access.h"
#include "files/file_status.h"

namespace scn {

namespace {

bool IsStream(const FileStatus& status) {
  return status.kind == FileKind::kCharacterDevice || status.kind == FileKind::kFifo;
}

}  // namespace

std::optional<WriteFailure> WriteIntoStream(const std::string& path, const FileFiller& fill) {
  FileStatus status;
  if (StatusAt(path, status) != 0 || !IsStream(status)) return std::nullopt;
  FileHandle out;
  if (const int e = OpenFile(path, OpenFor::kStreamWriting, out)) {
    // The name went away after the check, so the path no longer names a stream.
    if (e == ENOENT) return std::nullopt;
    return WriteFailure{WriteStep::kOpen, e};
  }
  if (StatusOf(out, status) != 0 || !IsStream(status)) return std::nullopt;  // opened without a change
  if (const int e = fill(out)) return WriteFailure{WriteStep::kWriteStream, e};
  // A close can still report a failed write, so it counts as one.
  if (const int e = out.Close()) return WriteFailure{WriteStep::kWriteStream, e};
  return WriteFailure{};
}

}  // namespace scn
