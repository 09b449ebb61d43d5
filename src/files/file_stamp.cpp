/*
 * Builds a file's stamp from its status and its first bytes; any failure gives an empty stamp with
 * taken false.
 */
#include "files/file_stamp.h"

#include "files/file_access.h"

namespace scn {

FileStamp StampFrom(const FileStatus& status, std::span<const std::uint8_t> head) {
  return {.taken = true,
          .identity = status.identity,
          .size = status.size,
          .changed_seconds = status.changed_seconds,
          .changed_nanoseconds = status.changed_nanoseconds,
          .head = {head.begin(), head.end()}};
}

FileStamp StampOf(const FileHandle& file, std::size_t head_size) {
  FileStatus status;
  if (StatusOf(file, status) != 0) return {};
  std::vector<std::uint8_t> head(head_size);
  std::size_t got = 0;
  if (ReadAt(file, 0, head.data(), head_size, got) != 0) return {};
  // A file shorter than head_size gives a shorter head: 10 bytes read of 64 leave 10.
  head.resize(got);
  return StampFrom(status, head);
}

}  // namespace scn
