#pragma once
// The platform gives: StatusOf and StatusAt.
#include <cstdint>
#include <string>

#include "files/file_handle.h"
#include "files/file_identity.h"

namespace scn {

enum class FileKind { kRegular, kDirectory, kFifo, kCharacterDevice, kSymbolicLink, kOther };

// Who a file belongs to and who may do what with it, as the system keeps it: a file that
// replaces another is given the same (files/new_file_place.h, KeepLook).
struct FileLook {
  std::uint32_t owner = 0, group = 0;
  std::uint32_t permissions = 0;  // POSIX: the mode's 07777 bits; Windows: the file's attributes
};

struct FileStatus {
  FileKind kind = FileKind::kOther;
  FileIdentity identity;
  std::uint64_t size = 0;
  std::uint64_t links = 1;  // the names the file has
  std::int64_t changed_seconds = 0, changed_nanoseconds = 0;  // its content's last change
  FileLook look;
};

// The status of an open file; 0 or the errno of the failure.
int StatusOf(const FileHandle& file, FileStatus& status);

enum class Links { kFollowed, kNotFollowed };
// The status of what `path` names, its last symbolic link followed or not; 0 or the errno.
int StatusAt(const std::string& path, FileStatus& status, Links links = Links::kFollowed);

}  // namespace scn
