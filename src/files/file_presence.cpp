/*
 * Answers questions about paths from what StatusAt reports.
 */
#include "files/file_presence.h"

#include <cerrno>

#include "files/file_status.h"

namespace scn {

bool NameTaken(const std::string& path) {
  FileStatus status;
  // A dangling link must count as taken; followed, it would give ENOENT and look free.
  const int e = StatusAt(path, status, Links::kNotFollowed);
  return e == 0 || e != ENOENT;
}

bool NameOneFile(const std::string& a, const std::string& b) {
  if (a.empty() || a == "-" || b.empty() || b == "-") return false;
  FileStatus sa, sb;
  if (StatusAt(a, sa) != 0 || StatusAt(b, sb) != 0) return false;
  return sa.identity == sb.identity;
}

}  // namespace scn
