/*
 * Closes a handle once: native_ becomes kNone even when CloseHandle fails, so a second call
 * returns 0.
 */
#include "files/file_handle.h"

#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"

namespace scn {

int FileHandle::Close() {
  if (native_ == kNone) return 0;
  const bool closed = ::CloseHandle(windows::Native(*this));
  native_ = kNone;
  return closed ? 0 : windows::LastErrno();
}

}  // namespace scn
