#include "files/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

#include "files/posix/descriptor.h"
#include "system_features.h"

namespace scn {

#if SCN_HAVE_OFD_LOCKS
// fcntl's open-file-description lock: it also meets the record locks that other programs and
// network file systems take.
int TryLock(const FileHandle& file) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // l_start and l_len 0: the whole file, however it grows
  if (::fcntl(posix::Fd(file), F_OFD_SETLK, &whole) == 0) return 0;
  return errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : errno;
}

std::string_view LockKind() { return "fcntl open-file lock"; }
#else
// flock's lock belongs to the open file too. A classic fcntl record lock would not do: it is the
// process's, so closing any other descriptor of the file would drop it.
int TryLock(const FileHandle& file) {
  while (::flock(posix::Fd(file), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK || errno == EAGAIN ? EWOULDBLOCK : errno;
  }
  return 0;
}

std::string_view LockKind() { return "flock"; }
#endif

}  // namespace scn
