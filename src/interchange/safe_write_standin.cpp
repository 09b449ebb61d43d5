/*
 * Writes a whole file so that `path` shows its earlier state or the full new bytes, not a mix. `e`
 * holds the first error number, and the steps after it are skipped. An empty string returned means
 * success.
 */
#include "interchange/safe_write_standin.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scenario/posix_file.h"

namespace scn {

namespace {
std::string Failed(const char* what, int error) { return std::string(what) + ": " + posix::PlainReason(error); }
}  // namespace

// A temporary file beside the target, written, flushed and renamed (or linked, for create-only)
// into place; removed on every failure.
std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, WriteMode mode) {
  const std::size_t slash = path.rfind('/');
  // In the target's own folder, because link and rename do not cross file systems; without a slash
  // in `path` that is the current directory.
  std::string temp = path.substr(0, slash == std::string::npos ? 0 : slash + 1) + ".scntool.XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failed("the new file cannot be made beside it", errno);
  posix::FileHandle handle(fd);
  int e = posix::WriteAll(fd, bytes.data(), bytes.size());
  // mkstemp makes the file private to its owner, so the usual mode is set: a umask of 022 gives
  // 0644.
  if (e == 0 && ::fchmod(fd, 0666 & ~[] { const mode_t m = ::umask(0); ::umask(m); return m; }()) != 0) e = errno;
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  if (e == 0) e = handle.Close();
  if (e == 0) {
    const int placed = mode == WriteMode::kCreateOnly ? ::link(temp.c_str(), path.c_str())
                                                      : ::rename(temp.c_str(), path.c_str());
    // link leaves the temporary name behind, so a create-only success goes on to the unlink.
    if (placed != 0) e = errno;
    else if (mode == WriteMode::kCreateOrReplace) return {};
  }
  ::unlink(temp.c_str());
  if (e == EEXIST) return "the file already exists";
  return e == 0 ? std::string() : Failed("the file cannot be written", e);
}

}  // namespace scn
