#pragma once
// The Windows side's own: the system's errors as the errno values the file layer speaks.

namespace scn::windows {

// The errno of a Windows error; EIO for one that has none of its own.
int ErrnoOf(unsigned long system_error);
// The same of the calling thread's last error.
int LastErrno();

}  // namespace scn::windows
