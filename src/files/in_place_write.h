#pragma once
// The platform gives: nothing; the order of an in-place write's steps over file_access.h.
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "files/file_overwrite.h"

namespace scn {

// Writes `content` into the file itself from its first byte, for where a new file cannot take
// its name. Room for the whole new content is made before the first old byte changes: the file
// system reserves its blocks (the holes of a sparse file included), and the part past the old
// end is written first; a file system that reserves nothing gets the second alone. Without
// room the file is left as it was (kRoom); a failure after that leaves it holding part of the
// new content (kWriteInPlace, kSyncInPlace).
WriteFailure WriteInPlace(const LockedFile& file, const NewContent& content);

// For tests: in-place writes as on a file system that reserves no room ahead, and with every
// write into the file failing with `error` once `fail_after` bytes are in.
struct InPlaceTrial {
  bool no_reservation = false;
  std::size_t fail_after = SIZE_MAX;
  int error = EIO;
};
void TryInPlaceWritesAs(const InPlaceTrial& trial);

}  // namespace scn
