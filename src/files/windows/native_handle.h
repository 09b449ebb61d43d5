#pragma once
// The Windows side's own: a file handle is a HANDLE (INVALID_HANDLE_VALUE is FileHandle::kNone).
#include <windows.h>

#include "files/file_handle.h"

namespace scn::windows {

inline HANDLE Native(const FileHandle& file) { return reinterpret_cast<HANDLE>(file.Get()); }
inline FileHandle Handle(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return FileHandle();
  return FileHandle(reinterpret_cast<FileHandle::Native>(handle));
}

}  // namespace scn::windows
