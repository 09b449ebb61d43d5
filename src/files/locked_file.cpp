#include "files/locked_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>


namespace scn {

namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them
constexpr int kMostReopens = 100;

std::string FolderPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int FinalName(const std::string& path, std::string& name) {
  name = path;
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(name.c_str(), target, sizeof target);
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == sizeof target) return ENAMETOOLONG;
    const std::string link(target, static_cast<std::size_t>(n));
    name = link.starts_with('/') ? link : FolderPart(name) + link;
  }
  return ELOOP;
}

LockedOpen OpenLocked(const std::string& path, const LockWait& wait) {
  const auto give_up = std::chrono::steady_clock::now() + LockPatience();
  LockedOpen open;
  if (const int e = FinalName(path, open.name)) {
    open.failure = {WriteStep::kFind, e};
    return open;
  }
  for (int tries = 0; tries < kMostReopens; ++tries) {
    posix::FileHandle fd(::open(open.name.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {}, now {};
    if (!fd.Open() || ::fstat(fd.Get(), &st) != 0) {
      open.failure = {errno == ENOENT ? WriteStep::kGone : WriteStep::kOpen, errno};
      return open;
    }
    if (!S_ISREG(st.st_mode)) {
      open.failure = {WriteStep::kNotRegular, 0};
      return open;
    }
    if (LockForWriting(fd.Get(), give_up, wait) != 0) {
      open.failure = {WriteStep::kLocked, EWOULDBLOCK};
      return open;
    }
    const bool named = ::stat(open.name.c_str(), &now) == 0;
    if (!named && errno == ENOENT) {
      open.failure = {WriteStep::kGone, ENOENT};
      return open;
    }
    if (named && !SameFile(st, now)) continue;  // replaced while this waited: its successor is the file
    ::fstat(fd.Get(), &st);  // as it is now that no other writer is at it
    open.file = std::make_unique<LockedFile>(open.name, std::move(fd), st);
    return open;
  }
  open.failure = {WriteStep::kLocked, EWOULDBLOCK};
  return open;
}

}  // namespace scn
