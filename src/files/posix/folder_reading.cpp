#include "files/directory_entries.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace scn {

namespace {

// Follows symbolic links, so a link to a directory lists as one; a dangling link is a file.
bool EntryIsDirectory(int dir_fd, const char* name) {
  struct stat st {};
  return ::fstatat(dir_fd, name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int ReadFolder(const std::string& dir, std::vector<DirectoryEntry>& entries) {
  DIR* handle = ::opendir(dir.c_str());
  if (handle == nullptr) return errno;
  while (const dirent* entry = ::readdir(handle)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({entry->d_name, EntryIsDirectory(::dirfd(handle), entry->d_name)});
  }
  ::closedir(handle);
  return 0;
}

}  // namespace scn
