/*
 * Lists a folder with one Windows search, appending to `entries` without clearing what the caller
 * already has there.
 */
#include "files/directory_entries.h"

#include <cerrno>
#include <windows.h>

#include "files/windows/folder_paths.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

int ReadFolder(const std::string& dir, std::vector<DirectoryEntry>& entries) {
  const std::optional<std::wstring> pattern = windows::NameIn(JoinPath(dir, ""), "*");
  if (!pattern) return EILSEQ;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileExW(pattern->c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return windows::LastErrno();
  do {
    const std::string name = windows::Utf8FromWide(found.cFileName);
    // The pattern also matches the folder itself and its parent.
    if (name == "." || name == "..") continue;
    entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (::FindNextFileW(search, &found));
  // Taken before FindClose can change it. The loop ends on a real failure too, and the entries
  // found until then stay in `entries`.
  const DWORD end = ::GetLastError();
  ::FindClose(search);
  return end == ERROR_NO_MORE_FILES ? 0 : windows::ErrnoOf(end);
}

}  // namespace scn
