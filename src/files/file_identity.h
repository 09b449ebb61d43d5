#pragma once
// The platform gives: nothing here; StatusOf and StatusAt (file_status.h) fill it in.
#include <cstdint>

namespace scn {

// Which file a name or an open file is: two names of one file (hard links) have one identity,
// two files never share one while both exist. Device and inode on POSIX; the volume's serial
// number and the file index on Windows.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace scn
