/*
 * Turns a path into an open, write-locked regular file. OpenLocked follows the symbolic links
 * through FinalName, opens and locks the file of that name, then looks the name up again to learn
 * whether it still leads to the same file. One deadline, set before the first try, covers the lock
 * waits of all tries.
 */
#include "files/locked_file.h"

#include <algorithm>
#include <cerrno>

#include "files/file_access.h"
#include "files/path_form.h"

namespace scn {

namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them
constexpr int kMostReopens = 100;

// Keeps the separator, so that a link's target can be appended directly; a bare name gives an
// empty string.
std::string FolderPart(const std::string& path) {
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  return std::string(path.begin(), separator.base());
}

}  // namespace

int FinalName(const std::string& path, std::string& name) {
  name = path;
  // One look more than the links allowed: after 40 links, the 41st look must still find that the
  // name is no link.
  for (int hops = 0; hops <= kMostLinks; ++hops) {
    FileStatus status;
    if (const int e = StatusAt(name, status, Links::kNotFollowed)) return e == ENOENT ? 0 : e;
    if (status.kind != FileKind::kSymbolicLink) return 0;
    std::string link;
    if (const int e = ReadSymbolicLink(name, link)) return e;
    // A relative target counts from the link's own folder: /a/b holding "c" gives /a/c.
    name = RootLength(link) > 0 ? link : FolderPart(name) + link;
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
    FileHandle file;
    FileStatus status, now;
    int e = OpenFile(open.name, OpenFor::kChanging, file);
    if (e == 0) e = StatusOf(file, status);
    if (e != 0) {
      open.failure = {e == ENOENT ? WriteStep::kGone : WriteStep::kOpen, e};
      return open;
    }
    if (status.kind != FileKind::kRegular) {
      open.failure = {WriteStep::kNotRegular, 0};
      return open;
    }
    if (LockForWriting(file, give_up, wait) != 0) {
      open.failure = {WriteStep::kLocked, EWOULDBLOCK};
      return open;
    }
    const int named = StatusAt(open.name, now);
    if (named == ENOENT) {
      open.failure = {WriteStep::kGone, ENOENT};
      return open;
    }
    if (named == 0 && now.identity != status.identity) continue;  // replaced while this waited: its successor is the file
    StatusOf(file, status);  // as it is now that no other writer is at it
    open.file = std::make_unique<LockedFile>(open.name, std::move(file), status);
    return open;
  }
  open.failure = {WriteStep::kLocked, EWOULDBLOCK};
  return open;
}

}  // namespace scn
