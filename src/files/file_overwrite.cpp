#include "files/file_overwrite.h"

#include <cerrno>

#include "files/file_replacement.h"
#include "files/file_transfer.h"
#include "files/in_place_write.h"

namespace scn {

namespace {

bool RenameWouldSplitLinks(const FileStatus& status) { return status.links > 1; }
// A file whose owner or group a new file cannot be given, one in a folder that takes no new
// file, and one that another program holds open and lets no one replace meanwhile (Windows).
bool RenameImpossible(const WriteFailure& r) {
  if (r.step == WriteStep::kOwner) return true;
  if (r.step == WriteStep::kName) return r.error == EBUSY;
  return r.step == WriteStep::kCreate && (r.error == EACCES || r.error == EPERM || r.error == EROFS);
}

}  // namespace

int WriteContent(const NewContent& content, const FileHandle& file) {
  if (!content.make) return WriteAll(file, content.bytes.data(), content.bytes.size());
  return content.make(
      [&file](std::span<const std::uint8_t> piece) { return WriteAll(file, piece.data(), piece.size()); });
}

WriteFailure WriteOver(const LockedFile& file, const NewContent& content) {
  if (RenameWouldSplitLinks(file.Status())) return WriteInPlace(file, content);
  NewFile replacement;
  replacement.path = file.Name();
  replacement.replaced = &file.Status().look;
  replacement.fill = [&](const FileHandle& out) { return WriteContent(content, out); };
  replacement.made = content.written;
  const WriteFailure result = PutNewFile(replacement);
  if (RenameImpossible(result)) return WriteInPlace(file, content);
  return result;
}

}  // namespace scn
