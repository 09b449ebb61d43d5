/*
 * Asks the system for the running program's path, in UTF-8; empty when the system fails.
 */
#include "files/program_path.h"

#include <windows.h>

#include "files/windows/wide_text.h"

namespace scn {

// The system tells the program's path itself.
void RememberProgramArgument(const char*) {}

std::string ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A path that does not fit is cut short and n is then the buffer's size, so the buffer
    // doubles, 260 to 520, and the call is repeated.
    if (n < path.size()) {
      path.resize(n);
      return windows::Utf8FromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace scn
