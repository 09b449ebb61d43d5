#include <windows.h>

#include "files/directory_entries.h"
#include "files/plain_reason.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

// With "/" between its parts, as the program writes paths; Windows takes either.
std::string WorkingDirectory() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n == 0) return {};
    if (n < buffer.size()) {
      buffer.resize(n);
      std::string path = windows::Utf8FromWide(buffer);
      for (char& c : path)
        if (c == '\\') c = '/';
      return path;
    }
    buffer.resize(n);
  }
}

// Windows keeps the working folder of a running program from being removed.
Folder WorkingFolder() {
  Folder folder{WorkingDirectory(), {}};
  if (folder.path.empty()) folder.error = PlainReason(windows::LastErrno());
  return folder;
}

}  // namespace scn
