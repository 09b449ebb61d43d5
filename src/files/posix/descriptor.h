#pragma once
// The POSIX side's own: a file handle is a descriptor.
#include "files/file_handle.h"

namespace scn::posix {

inline int Fd(const FileHandle& file) { return static_cast<int>(file.Get()); }
inline FileHandle Handle(int fd) { return FileHandle(fd < 0 ? FileHandle::kNone : FileHandle::Native{fd}); }

}  // namespace scn::posix
