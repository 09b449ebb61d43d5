#pragma once
// The platform gives: nothing; WriteOver chooses between file_replacement.h and in_place_write.h.
#include <cstdint>
#include <functional>
#include <span>

#include "files/locked_file.h"
#include "files/safe_write.h"
#include "files/write_failure.h"

namespace scn {

// The new content of an existing file: its bytes, or what makes them as they are written.
struct NewContent {
  explicit NewContent(std::span<const std::uint8_t> b) : bytes(b) {}
  explicit NewContent(ContentMaker m) : make(std::move(m)) {}
  std::span<const std::uint8_t> bytes;
  ContentMaker make;  // if set, the content instead of `bytes`
  std::function<void(const FileHandle& file)> written;  // if set, called with the file as written, before the lock goes
};

// The one way both programs write over a file. The new content is made in full beside it and
// takes its name in one step, keeping its permission bits, owner and group, so that no reader
// sees half a file. Where that step would harm the file it is written into the file itself from
// its first byte and cut to its new length: a file with other names
// (they would keep the old content), one in a folder that takes no new file, one whose owner or
// group a new file cannot be given.
// Made content is written into the file itself only once it is whole (it is then held in memory).
WriteFailure WriteOver(const LockedFile& file, const NewContent& content);

// The content into `file` from where it stands; 0 or the errno of the failure.
int WriteContent(const NewContent& content, const FileHandle& file);

}  // namespace scn
