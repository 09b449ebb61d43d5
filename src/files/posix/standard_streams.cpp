#include "files/standard_streams.h"

#include <cerrno>
#include <unistd.h>

#include "files/file_transfer.h"
#include "files/posix/descriptor.h"

namespace scn {

namespace {

// The process's own descriptor, borrowed: it stays open.
int WriteToStream(int fd, const std::uint8_t* data, std::size_t size) {
  FileHandle stream = posix::Handle(fd);
  const int e = WriteAll(stream, data, size);
  (void)stream.Release();
  return e;
}

}  // namespace

int WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  return WriteToStream(STDOUT_FILENO, bytes.data(), bytes.size());
}

int WriteStandardError(std::string_view text) {
  return WriteToStream(STDERR_FILENO, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

int StandardInput(FileHandle& file) {
  const int fd = ::dup(STDIN_FILENO);
  if (fd < 0) return errno;
  file = posix::Handle(fd);
  return 0;
}

}  // namespace scn
