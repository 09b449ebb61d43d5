/*
 * Turns what fstat, stat and lstat report into a FileStatus. Both entry points go through
 * StatusFrom, so a status taken by handle and one taken by path can be compared field by field.
 * They return 0 or an errno, and leave `status` as it was on failure.
 */
#include "files/file_status.h"

#include <cerrno>
#include <sys/stat.h>

#include "files/posix/descriptor.h"
#include "system_features.h"

namespace scn {

namespace {

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kDirectory;
  if (S_ISFIFO(mode)) return FileKind::kFifo;
  if (S_ISCHR(mode)) return FileKind::kCharacterDevice;
  if (S_ISLNK(mode)) return FileKind::kSymbolicLink;
  return FileKind::kOther;
}

FileStatus StatusFrom(const struct stat& st) {
  FileStatus status;
  status.kind = KindOf(st.st_mode);
  // An inode number repeats from one file system to the next, so the device is part of the
  // identity.
  status.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  status.size = static_cast<std::uint64_t>(st.st_size);
  status.links = static_cast<std::uint64_t>(st.st_nlink);
#if SCN_HAVE_ST_MTIM
  status.changed_seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  status.changed_nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
#else
  status.changed_seconds = static_cast<std::int64_t>(st.st_mtime);  // seconds alone: the size and
#endif                                                                // the head bytes tell the rest
  // The mask drops the file type and keeps the set-user, set-group and sticky bits: mode 0100644
  // gives 0644.
  status.look = {static_cast<std::uint32_t>(st.st_uid), static_cast<std::uint32_t>(st.st_gid),
                 static_cast<std::uint32_t>(st.st_mode & 07777)};
  return status;
}

}  // namespace

int StatusOf(const FileHandle& file, FileStatus& status) {
  struct stat st {};
  if (::fstat(posix::Fd(file), &st) != 0) return errno;
  status = StatusFrom(st);
  return 0;
}

int StatusAt(const std::string& path, FileStatus& status, Links links) {
  struct stat st {};
  // Followed, a dangling link fails with ENOENT; not followed, the link itself is described.
  const int result = links == Links::kFollowed ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  if (result != 0) return errno;
  status = StatusFrom(st);
  return 0;
}

}  // namespace scn
