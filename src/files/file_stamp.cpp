/*
 * Builds a FileStamp from a file's status and first bytes, to be compared with another stamp of
 * it; when the status or the bytes cannot be read, StampOf returns one with taken false.
 */
#include "files/file_stamp.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace scn {

FileStamp StampFrom(const struct stat& status, std::span<const std::uint8_t> head) {
  return {.taken = true,
          .device = static_cast<std::uint64_t>(status.st_dev),
          .inode = static_cast<std::uint64_t>(status.st_ino),
          .size = static_cast<std::uint64_t>(status.st_size),
          .changed_seconds = static_cast<std::int64_t>(status.st_mtim.tv_sec),
          .changed_nanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec),
          .head = {head.begin(), head.end()}};
}

FileStamp StampOf(int fd, std::size_t head_size) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return {};
  std::vector<std::uint8_t> head(head_size);
  std::size_t got = 0;
  // One pread may bring less than asked, so the next goes on at got. With head_size 64, a 10-byte
  // file ends at n == 0 and keeps a head of 10.
  while (got < head_size) {
    const ssize_t n = ::pread(fd, head.data() + got, head_size - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  head.resize(got);
  return StampFrom(status, head);
}

}  // namespace scn
