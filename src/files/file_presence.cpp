#include "files/file_presence.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "files/locked_file.h"

namespace scn {

bool NameTaken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

bool Readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

bool NameOneFile(const std::string& a, const std::string& b) {
  if (a.empty() || a == "-" || b.empty() || b == "-") return false;
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return SameFile(sa, sb);
}

}  // namespace scn
