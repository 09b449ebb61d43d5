/*
 * Lists folders for browsing and handles the paths used to move between them. A listing puts the
 * parent link first, then directories, then the files that match the mask, each group sorted
 * without regard to case. The path functions work on text alone, while the remaining ones ask the
 * system. Failures come back as a reason text or an empty or false result, not as an exception
 * thrown here.
 */
#include "files/directory_entries.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix_file.h"
#include "files/file_mask.h"

namespace scn {

namespace {

// Names equal apart from case fall back to byte order, so "Map" comes before "map" and the order
// never depends on how the system returned them.
bool CaseInsensitiveLess(const DirectoryEntry& a, const DirectoryEntry& b) {
  // The cast keeps bytes above 127 from becoming negative, which tolower does not accept.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  const bool less = std::lexicographical_compare(
      a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
      [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
      [&](char x, char y) { return lower(x) < lower(y); });
  return less || (!greater && a.name < b.name);
}

// Follows symbolic links, so a link to a directory lists as one; a dangling link is a file.
bool EntryIsDirectory(int dir_fd, const char* name) {
  struct stat st {};
  return ::fstatat(dir_fd, name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

DirectoryListing ListDirectory(const std::string& dir, std::string_view mask) {
  DirectoryListing listing;
  std::vector<DirectoryEntry> directories, files;
  if (DIR* handle = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(handle)) {
      // Skips hidden names as well as "." and ".."; the parent link is added separately below.
      if (entry->d_name[0] == '.') continue;
      const bool is_dir = EntryIsDirectory(::dirfd(handle), entry->d_name);
      // Directories ignore the mask, so one can still walk through them when no file matches.
      if (is_dir) directories.push_back({entry->d_name, true});
      else if (MatchesMask(entry->d_name, mask)) files.push_back({entry->d_name, false});
    }
    ::closedir(handle);
  } else {
    listing.error = posix::PlainReason(errno);
  }
  std::sort(directories.begin(), directories.end(), CaseInsensitiveLess);
  std::sort(files.begin(), files.end(), CaseInsensitiveLess);
  // Added even when the folder could not be opened, leaving a way back up; the root has no parent
  // to offer.
  if (dir != "/") listing.entries.push_back({"..", true});
  listing.entries.insert(listing.entries.end(), directories.begin(), directories.end());
  listing.entries.insert(listing.entries.end(), files.begin(), files.end());
  return listing;
}

// Adds a slash only if needed: "/" and "a" give "/a", not "//a".
std::string JoinPath(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

// "/a/b" gives "/a", and "/a" or a name without a slash gives "/". Expects no trailing slash, as
// "/a/b/" would give "/a/b".
std::string ParentPath(const std::string& dir) {
  const std::size_t slash = dir.rfind('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return dir.substr(0, slash);
}

// Resolves the path as text without following links: "/a/./b/../c" becomes "/a/c".
std::string NormalPath(std::string_view absolute) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= absolute.size()) {
    std::size_t slash = absolute.find('/', start);
    if (slash == std::string_view::npos) slash = absolute.size();
    const std::string_view part = absolute.substr(start, slash - start);
    if (part == "..") {
      // A ".." at the root is dropped, so "/.." stays "/".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    // After the last part this passes the end of the text, which stops the loop.
    start = slash + 1;
  }
  std::string path;
  for (std::string_view part : parts) path += "/" + std::string(part);
  return path.empty() ? "/" : path;
}

std::string WorkingDirectory() {
  std::string buffer(256, '\0');
  for (;;) {
    // Going through c_str cuts the result at the terminator instead of returning the whole buffer.
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.c_str();
    // ERANGE means the buffer was too small, so it doubles, 256 to 512 and on; other errors give
    // an empty path.
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

Folder WorkingFolder() {
  Folder folder{WorkingDirectory(), {}};
  if (!folder.path.empty()) return folder;
  folder.error = posix::PlainReason(errno);
  // The kernel still knows the name a removed folder had.
  std::string link(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/cwd", link.data(), link.size());
  constexpr std::string_view kRemoved = " (deleted)";
  if (n > 0 && link[0] == '/') {
    // readlink adds no terminator, so its count sets the length.
    link.resize(static_cast<std::size_t>(n));
    if (link.ends_with(kRemoved)) link.resize(link.size() - kRemoved.size());
    // The path is set beside the error, so the caller gets both the old name and the reason.
    folder.path = link;
  }
  return folder;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace scn
