#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace scn::posix {

// A file descriptor closed when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd = -1) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();
  int Get() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  // Closes now and reports the close's own failure (0 or an errno).
  int Close();

 private:
  int fd_;
};

// Each returns 0 or the errno of the failure; interrupted calls are retried.
int ReadUpTo(int fd, std::size_t limit, std::vector<std::uint8_t>& out);
int WriteAll(int fd, const std::uint8_t* data, std::size_t size);
// Copies everything of `from` past `offset` to the end of `to`.
int CopyTail(int from, off_t offset, int to);

// An errno in plain words: "access is denied", "the disk is full".
std::string PlainReason(int error);

}  // namespace scn::posix
