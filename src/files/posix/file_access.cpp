/*
 * Carries out single file steps as POSIX calls on the handle's descriptor, each giving 0 or an
 * errno. Reads and writes go through Transfer, which repeats a call that a signal interrupted and
 * reports the bytes moved, possibly fewer than asked. ReadAt alone loops until its range is full
 * or the file ends.
 */
#include "files/file_access.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "system_features.h"

namespace scn {

namespace {

// Indexed by OpenFor's value, so the order must be the enum's. No entry creates or empties a file.
// O_NONBLOCK keeps opening a FIFO for reading from waiting for a writer, and lets an empty one
// answer EAGAIN, which WaitReadable can wait out.
constexpr int kOpenFlags[] = {
    O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,  // kReading
    O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,    // kChanging
    O_WRONLY | O_CLOEXEC | O_NOCTTY,               // kStreamWriting
};

// The count of a call that transfers bytes, retried while interrupted.
template <typename Call>
int Transfer(Call call, std::size_t& done) {
  for (;;) {
    const ssize_t n = call();
    if (n >= 0) {
      done = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) {
      done = 0;
      return errno;
    }
  }
}

}  // namespace

int OpenFile(const std::string& path, OpenFor how, FileHandle& file) {
  for (;;) {
    const int fd = ::open(path.c_str(), kOpenFlags[static_cast<int>(how)]);
    if (fd >= 0) {
      file = posix::Handle(fd);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int ReadNow(const FileHandle& file, std::uint8_t* data, std::size_t size, std::size_t& got) {
  const int e = Transfer([&] { return ::read(posix::Fd(file), data, size); }, got);
  // POSIX lets the two values differ; callers need to test for EAGAIN alone.
  return e == EWOULDBLOCK ? EAGAIN : e;
}

int WaitReadable(const FileHandle& file) {
  pollfd wait{posix::Fd(file), POLLIN, 0};
  // An interrupted wait also returns 0, so a caller must be ready to meet EAGAIN again.
  if (::poll(&wait, 1, -1) < 0 && errno != EINTR) return errno;
  return 0;
}

int ReadAt(const FileHandle& file, std::uint64_t offset, std::uint8_t* data, std::size_t size, std::size_t& got) {
  got = 0;
  while (got < size) {
    std::size_t n = 0;
    // Asks for what is still lacking: when 60 of 100 bytes came, the next call wants 40 at offset
    // + 60.
    const int e = Transfer([&] { return ::pread(posix::Fd(file), data + got, size - got, static_cast<off_t>(offset + got)); }, n);
    if (e != 0) return e;
    // The end of the file is no error; the caller sees it as got below size.
    if (n == 0) break;
    got += n;
  }
  return 0;
}

int WriteNow(const FileHandle& file, const std::uint8_t* data, std::size_t size, std::size_t& written) {
  return Transfer([&] { return ::write(posix::Fd(file), data, size); }, written);
}

int WriteAt(const FileHandle& file, std::uint64_t offset, const std::uint8_t* data, std::size_t size,
            std::size_t& written) {
  return Transfer([&] { return ::pwrite(posix::Fd(file), data, size, static_cast<off_t>(offset)); }, written);
}

int CutTo(const FileHandle& file, std::uint64_t size) {
  return ::ftruncate(posix::Fd(file), static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int SyncFile(const FileHandle& file) { return ::fsync(posix::Fd(file)) == 0 ? 0 : errno; }

#if SCN_HAVE_FALLOCATE_KEEP_SIZE
int ReserveRoom(const FileHandle& file, std::uint64_t size) {
  while (::fallocate(posix::Fd(file), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0)
    if (errno != EINTR) return errno;
  return 0;
}
#elif SCN_HAVE_POSIX_FALLOCATE
// posix_fallocate past the end would set the length too, before the old bytes are replaced: it
// reserves within the old length (the holes of a sparse file), and the part past it is written first.
int ReserveRoom(const FileHandle& file, std::uint64_t size) {
  struct stat st {};
  if (::fstat(posix::Fd(file), &st) != 0) return errno;
  // A file of 100 bytes that is to hold 250 gets 100 reserved. An empty file gives 0, a length
  // posix_fallocate does not accept.
  const off_t within = std::min(static_cast<off_t>(size), st.st_size);
  if (within == 0) return 0;
  int e;
  // posix_fallocate returns its error and does not set errno.
  while ((e = ::posix_fallocate(posix::Fd(file), 0, within)) == EINTR) {}
  return e;
}
#else
int ReserveRoom(const FileHandle&, std::uint64_t) { return EOPNOTSUPP; }
#endif

int WithinSizeLimit(std::uint64_t size) {
  struct rlimit limit {};
  // A limit that cannot be read counts as none, and a size equal to the limit still fits.
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<rlim_t>(size) > limit.rlim_cur ? EFBIG : 0;
}

}  // namespace scn
