#include "files/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <thread>

namespace scn {

namespace {

std::chrono::milliseconds g_patience = kLockPatience;
constexpr std::chrono::milliseconds kRetryEvery{10};

// 0, EWOULDBLOCK while another holds it, or the errno of a file system without the lock.
int TryLock(int fd) {
#ifdef F_OFD_SETLK
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;  // l_start and l_len 0: the whole file, however it grows
  if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
  return errno == EAGAIN || errno == EACCES ? EWOULDBLOCK : errno;
#else
  (void)fd;
  return 0;
#endif
}

}  // namespace

int LockForWriting(int fd, std::chrono::steady_clock::time_point give_up, const LockWait& wait) {
  for (;;) {
    const int e = TryLock(fd);
    if (e == 0) return 0;
    if (e != EWOULDBLOCK) return 0;  // no locks on this file system: nothing to wait for
    if (std::chrono::steady_clock::now() >= give_up) return EWOULDBLOCK;
    if (wait) wait(kRetryEvery);
    else std::this_thread::sleep_for(kRetryEvery);
  }
}

std::chrono::milliseconds LockPatience() { return g_patience; }

void SetLockPatience(std::chrono::milliseconds patience) { g_patience = patience; }

}  // namespace scn
