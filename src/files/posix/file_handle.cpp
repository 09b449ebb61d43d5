/*
 * Closes a native handle at most once, giving 0 or the errno of the failure.
 */
#include "files/file_handle.h"

#include <cerrno>
#include <unistd.h>

namespace scn {

int FileHandle::Close() {
  if (native_ == kNone) return 0;
  const int result = ::close(static_cast<int>(native_));
  native_ = kNone;
  return result == 0 || errno == EINTR ? 0 : errno;
}

}  // namespace scn
