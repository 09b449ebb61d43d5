#include "files/stream_output.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "files/posix_file.h"

namespace scn {

namespace {

bool IsStream(const struct stat& st) { return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode); }

int OpenForWriting(const std::string& path) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

}  // namespace

std::optional<WriteFailure> WriteIntoStream(const std::string& path, const FileFiller& fill) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !IsStream(st)) return std::nullopt;
  posix::FileHandle out(OpenForWriting(path));
  if (!out.Open()) {
    if (errno == ENOENT) return std::nullopt;
    return WriteFailure{WriteStep::kOpen, errno};
  }
  if (::fstat(out.Get(), &st) != 0 || !IsStream(st)) return std::nullopt;  // opened without a change
  if (const int e = fill(out.Get())) return WriteFailure{WriteStep::kWriteStream, e};
  if (const int e = out.Close()) return WriteFailure{WriteStep::kWriteStream, e};
  return WriteFailure{};
}

}  // namespace scn
