#pragma once
// The platform gives: nothing; the stamp is made from StatusOf (file_status.h) and ReadAt.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "files/file_handle.h"
#include "files/file_status.h"

namespace scn {

// A file as a program last read or wrote it: which file it was, its size, the time of its last
// change and its first bytes. Another program's write changes one of them, even one within the
// same tick of the clock.
struct FileStamp {
  bool taken = false;
  FileIdentity identity;
  std::uint64_t size = 0;
  std::int64_t changed_seconds = 0, changed_nanoseconds = 0;
  std::vector<std::uint8_t> head;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a file from its status, taken before its first bytes `head` were read.
FileStamp StampFrom(const FileStatus& status, std::span<const std::uint8_t> head);
// The stamp of an open file, with up to `head_size` of its first bytes (read without moving the
// file position); not taken when the file cannot be read.
FileStamp StampOf(const FileHandle& file, std::size_t head_size);

}  // namespace scn
