/*
 * Reads the target a symbolic link holds, without resolving it.
 */
#include <cerrno>
#include <climits>
#include <unistd.h>

#include "files/locked_file.h"

namespace scn {

int ReadSymbolicLink(const std::string& path, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (n < 0) return errno;
  // readlink cuts a long target silently, so a full buffer may hold only part of it.
  if (static_cast<std::size_t>(n) == sizeof buffer) return ENAMETOOLONG;
  target.assign(buffer, static_cast<std::size_t>(n));
  return 0;
}

}  // namespace scn
