#include "files/file_overwrite.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

#include "files/file_replacement.h"

namespace scn {

namespace {

bool RenameWouldSplitLinks(const struct stat& st) { return st.st_nlink > 1; }
bool RenameImpossible(const WriteFailure& r) {
  if (r.step == WriteStep::kOwner) return true;
  return r.step == WriteStep::kCreate && (r.error == EACCES || r.error == EPERM || r.error == EROFS);
}

WriteFailure WriteInPlace(const LockedFile& file, const NewContent& content);

// Content that is made is made whole first, so that a failure to make it leaves the file as it was.
WriteFailure WriteMadeInPlace(const LockedFile& file, const NewContent& content) {
  std::vector<std::uint8_t> whole;
  const int e = content.make([&](std::span<const std::uint8_t> piece) {
    whole.insert(whole.end(), piece.begin(), piece.end());
    return 0;
  });
  if (e != 0) return {WriteStep::kWriteInPlace, e};
  NewContent made(whole);
  made.written = content.written;
  return WriteInPlace(file, made);
}

WriteFailure WriteInPlace(const LockedFile& file, const NewContent& content) {
  if (content.make) return WriteMadeInPlace(file, content);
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
