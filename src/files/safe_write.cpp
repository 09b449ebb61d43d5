/*
 * Chooses how a whole file is written and reports the outcome as a WriteFailure or its text. Bytes
 * and content makers both become a NewContent and meet in WriteSafely. From there kCreateOnly goes
 * straight to MakeNew, while the other mode tries a stream, then the existing file under its lock,
 * then a new file.
 */
#include "files/safe_write.h"

#include "files/file_overwrite.h"
#include "files/file_replacement.h"
#include "files/locked_file.h"
#include "files/stream_output.h"

namespace scn {

namespace {

// Another writer may make the file between the look and the making: it is then written over.
constexpr int kMostTries = 10;

WriteFailure MakeNew(const std::string& path, const NewContent& content) {
  NewFile file;
  file.path = path;
  file.mode = WriteMode::kCreateOnly;
  // Holds `content` by reference, so it may be called only while MakeNew's caller keeps that
  // alive.
  file.fill = [&](const FileHandle& out) { return WriteContent(content, out); };
  return PutNewFile(file);
}

WriteFailure CreateOrReplace(const std::string& path, const NewContent& content) {
  if (const auto streamed = WriteIntoStream(path, [&](const FileHandle& out) { return WriteContent(content, out); })) return *streamed;
  WriteFailure made;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const LockedOpen open = OpenLocked(path);
    if (open.file) return WriteOver(*open.file, content);
    // Only kGone leads on to making a file; any other failure to open or lock ends the save.
    if (open.failure.step != WriteStep::kGone) return open.failure;
    // Uses the name OpenLocked gave, not `path`, which may be a link to it.
    made = MakeNew(open.name, content);
    if (made.step != WriteStep::kExists) return made;
  }
  // Reached only when every try ended in kExists, which is then the answer.
  return made;
}

WriteFailure WriteSafely(const std::string& path, const NewContent& content, WriteMode mode) {
  return mode == WriteMode::kCreateOnly ? MakeNew(path, content) : CreateOrReplace(path, content);
}

}  // namespace

WriteFailure WriteWhole(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode) {
  return WriteSafely(path, NewContent(bytes), mode);
}

WriteFailure WriteWhole(const std::string& path, const ContentMaker& make, WriteMode mode) {
  return WriteSafely(path, NewContent(make), mode);
}

std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode) {
  return WriteFailureText(WriteWhole(path, bytes, mode));
}

std::string WriteFileSafely(const std::string& path, const ContentMaker& make, WriteMode mode) {
  return WriteFailureText(WriteWhole(path, make, mode));
}

}  // namespace scn
