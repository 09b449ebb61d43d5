/*
 * Owns descriptors, guards steps against signals, and builds whole reads and writes from system
 * calls that may do only part of the work. The loops count the bytes done, repeat a call that a
 * signal interrupted, and give back 0 or an errno. Nothing here closes a descriptor passed as a
 * plain int.
 */
#include "files/posix_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace scn::posix {

FileHandle::~FileHandle() { Close(); }

int FileHandle::Close() {
  if (fd_ < 0) return 0;
  const int result = ::close(fd_);
  // Forgotten even when close fails: the number may already be free, and a second close could hit
  // a descriptor opened since.
  fd_ = -1;
  return result == 0 || errno == EINTR ? 0 : errno;
}

SignalsHeld::SignalsHeld() {
  sigset_t all;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &old_);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

FileSizeSignalIgnored::FileSizeSignalIgnored() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, &old_);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }

int ReadUpTo(int fd, std::size_t limit, std::vector<std::uint8_t>& out) {
  // Room for the whole limit is made first and cut to the bytes read at the end. On a failure
  // `out` keeps the full limit, zeros included, so its size then says nothing about what was read.
  out.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd, out.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return 0;
}

namespace {

// One body for both buffer types. Only success cuts `out` to what was read; a failure leaves it at
// its enlarged size.
template <typename Bytes>
int ReadBytesToEnd(int fd, std::size_t expected, Bytes& out) {
  constexpr std::size_t kFirstPiece = 1 << 16;
  std::size_t got = out.size();
  // One byte of room more than expected shows the end without a second allocation.
  out.resize(got + (expected > 0 ? expected + 1 : kFirstPiece));
  for (;;) {
    // Full before the end was seen, so the file is longer than expected. With `out` empty and 100
    // expected, the room is 101 bytes, then 202, then 404.
    if (got == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Sleeps without a time limit until there is something to read, instead of spinning on read.
      // A poll cut short by a signal just leads to another read.
      pollfd wait{fd, POLLIN, 0};
      if (::poll(&wait, 1, -1) < 0 && errno != EINTR) return errno;
      continue;
    }
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return 0;
}

}  // namespace

int ReadToEnd(int fd, std::size_t expected, std::vector<std::uint8_t>& out) { return ReadBytesToEnd(fd, expected, out); }
int ReadToEnd(int fd, std::size_t expected, LargeBuffer& out) { return ReadBytesToEnd(fd, expected, out); }

int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // Without this, a write that takes no bytes would repeat forever; it is told as a full disk.
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int WriteAllAt(int fd, const std::uint8_t* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    // The offset moves along with `done`: after 300 bytes written at offset 1000, the next call
    // writes at 1300.
    const ssize_t n = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

std::string PlainReason(int error) {
  struct Reason {
    int error;
    const char* words;
  };
  static constexpr Reason kReasons[] = {
      {ENOENT, "it does not exist"},
      {ENOTDIR, "a part of its path is not a directory"},
      {EACCES, "access is denied"},
      {EPERM, "the operation is not permitted"},
      {EISDIR, "it is a directory"},
      {EROFS, "the disk is read-only"},
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk quota is used up"},
      {EFBIG, "the file would grow larger than allowed"},
      {EIO, "the disk reported an error"},
      {ENAMETOOLONG, "its name is too long"},
      {ELOOP, "its path holds too many symbolic links"},
      {EMFILE, "too many files are open"},
      {ENFILE, "too many files are open"},
      {ENOMEM, "there is not enough memory"},
      {EBUSY, "it is in use"},
      {ETXTBSY, "it is in use"},
      {EXDEV, "it lies on another disk"},
      {EEXIST, "it already exists"},
  };
  for (const Reason& r : kReasons)
    if (r.error == error) return r.words;
  // An errno outside the table gets the system library's own words.
  return std::strerror(error);
}

}  // namespace scn::posix
