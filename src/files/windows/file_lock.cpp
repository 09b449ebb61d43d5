#include "files/file_lock.h"

#include <cerrno>

#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"

namespace scn {

namespace {

// Windows locks are mandatory: a lock on the file's bytes would keep every other program from
// reading them. The one byte locked lies far past the end of any file, where no read or write
// reaches, so the lock keeps only other writers, who take the same byte, waiting. It belongs to
// the open file (the handle), not to the process.
constexpr std::uint64_t kLockedByte = std::uint64_t{1} << 62;

}  // namespace

int TryLock(const FileHandle& file) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(kLockedByte);
  at.OffsetHigh = static_cast<DWORD>(kLockedByte >> 32);
  if (::LockFileEx(windows::Native(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
    return 0;
  const DWORD error = ::GetLastError();
  return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK : windows::ErrnoOf(error);
}

std::string_view LockKind() { return "LockFileEx byte-range lock past the end"; }

}  // namespace scn
