#include "files/file_overwrite.h"

#include <cerrno>

#include "files/file_replacement.h"
#include "files/in_place_write.h"

namespace scn {

namespace {

bool RenameWouldSplitLinks(const struct stat& st) { return st.st_nlink > 1; }
bool RenameImpossible(const WriteFailure& r) {
  if (r.step == WriteStep::kOwner) return true;
  return r.step == WriteStep::kCreate && (r.error == EACCES || r.error == EPERM || r.error == EROFS);
}

}  // namespace

int WriteContent(const NewContent& content, int fd) {
  if (!content.make) return posix::WriteAll(fd, content.bytes.data(), content.bytes.size());
  return content.make([fd](std::span<const std::uint8_t> piece) { return posix::WriteAll(fd, piece.data(), piece.size()); });
}

WriteFailure WriteOver(const LockedFile& file, const NewContent& content) {
  if (RenameWouldSplitLinks(file.Status())) return WriteInPlace(file, content);
  NewFile replacement;
  replacement.path = file.Name();
  replacement.replaced = &file.Status();
  replacement.fill = [&](int fd) { return WriteContent(content, fd); };
  replacement.made = content.written;
  const WriteFailure result = PutNewFile(replacement);
  if (RenameImpossible(result)) return WriteInPlace(file, content);
  return result;
}

}  // namespace scn
