/*
 * Writes a whole file either as a new one or over the one that exists. Creating goes straight to
 * MakeNew; replacing first tries OpenLocked, writes over what it finds, and makes a new file only
 * when there is none.
 */
#include "files/safe_write.h"

#include "files/file_overwrite.h"
#include "files/file_replacement.h"
#include "files/locked_file.h"

namespace scn {

namespace {

// Another writer may make the file between the look and the making: it is then written over.
constexpr int kMostTries = 10;

WriteFailure MakeNew(const std::string& path, std::span<const std::uint8_t> bytes) {
  NewFile file;
  file.path = path;
  file.mode = WriteMode::kCreateOnly;
  file.fill = [&](int fd) { return posix::WriteAll(fd, bytes.data(), bytes.size()); };
  return PutNewFile(file);
}

WriteFailure CreateOrReplace(const std::string& path, std::span<const std::uint8_t> bytes) {
  WriteFailure made;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const LockedOpen open = OpenLocked(path);
    if (open.file) return WriteOver(*open.file, NewContent{bytes});
    if (open.failure.step != WriteStep::kGone) return open.failure;
    // The resolved name is used, so a link to a missing file stays a link and its target is made.
    made = MakeNew(open.name, bytes);
    if (made.step != WriteStep::kExists) return made;
  }
  return made;
}

}  // namespace

std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode) {
  return WriteFailureText(mode == WriteMode::kCreateOnly ? MakeNew(path, bytes) : CreateOrReplace(path, bytes));
}

}  // namespace scn
