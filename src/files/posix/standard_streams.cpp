/*
 * Wraps the standard descriptors in file handles.
 */
#include "files/standard_streams.h"

#include <cerrno>
#include <unistd.h>

#include "files/standard_stream_handle.h"
#include "files/posix/descriptor.h"

namespace scn {

FileHandle StandardStreamHandle(StandardStream stream) {
  return posix::Handle(stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO);
}

int StandardInput(FileHandle& file) {
  // A duplicate, so closing the handle leaves descriptor 0 open; both share one file position.
  const int fd = ::dup(STDIN_FILENO);
  if (fd < 0) return errno;
  file = posix::Handle(fd);
  return 0;
}

}  // namespace scn
