#pragma once
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "files/large_buffer.h"

namespace scn::posix {

// A file descriptor closed when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd = -1) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ~FileHandle();
  int Get() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  // Closes now and reports the close's own failure (0 or an errno).
  int Close();

 private:
  int fd_;
};

// While it lives, no signal is delivered to this thread: for the few steps that must not be cut
// apart by a handler.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_{};
};

// While it lives, a file size limit makes a write fail instead of ending the program.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored();
  ~FileSizeSignalIgnored();
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction old_ {};
};

// Each returns 0 or the errno of the failure; interrupted calls are retried.
int ReadUpTo(int fd, std::size_t limit, std::vector<std::uint8_t>& out);
// Appends everything up to the end of the file to `out`, `expected` bytes being room enough for
// a file that does not grow; a descriptor that would block is waited on.
int ReadToEnd(int fd, std::size_t expected, std::vector<std::uint8_t>& out);
int ReadToEnd(int fd, std::size_t expected, LargeBuffer& out);
int WriteAll(int fd, const std::uint8_t* data, std::size_t size);
// Writes at `offset` without moving the file position.
int WriteAllAt(int fd, const std::uint8_t* data, std::size_t size, off_t offset);

// An errno in plain words: "access is denied", "the disk is full".
std::string PlainReason(int error);

}  // namespace scn::posix
