#include "files/file_overwrite.h"

#include <cerrno>
#include <unistd.h>

#include "files/file_replacement.h"

namespace scn {

namespace {

bool RenameWouldSplitLinks(const struct stat& st) { return st.st_nlink > 1; }
bool RenameImpossible(const WriteFailure& r) {
  if (r.step == WriteStep::kOwner) return true;
  return r.step == WriteStep::kCreate && (r.error == EACCES || r.error == EPERM || r.error == EROFS);
}

WriteFailure WriteInPlace(const LockedFile& file, const NewContent& content) {
  posix::FileSizeSignalIgnored keep_running;
  const int fd = file.Fd();
  if (const int e = posix::WriteAllAt(fd, content.bytes.data(), content.bytes.size(), 0))
    return {WriteStep::kWriteInPlace, e};
  if (::ftruncate(fd, static_cast<off_t>(content.bytes.size())) != 0)
    return {WriteStep::kWriteInPlace, errno};
  if (::fsync(fd) != 0) return {WriteStep::kSyncInPlace, errno};
  if (content.written) content.written(fd);
  return {};
}

}  // namespace

WriteFailure WriteOver(const LockedFile& file, const NewContent& content) {
  if (RenameWouldSplitLinks(file.Status())) return WriteInPlace(file, content);
  NewFile replacement;
  replacement.path = file.Name();
  replacement.replaced = &file.Status();
  replacement.fill = [&](int fd) { return posix::WriteAll(fd, content.bytes.data(), content.bytes.size()); };
  replacement.made = content.written;
  const WriteFailure result = PutNewFile(replacement);
  if (RenameImpossible(result)) return WriteInPlace(file, content);
  return result;
}

}  // namespace scn
