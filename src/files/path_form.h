#pragma once
// The platform gives both calls: how its paths are written.
#include <cstddef>
#include <string_view>

namespace scn {

// Whether `c` stands between the parts of a path: "/" on POSIX; "/" or "\" on Windows.
bool IsPathSeparator(char c);

// The length of the start that makes `path` absolute, 0 for a relative path: "/" on POSIX; on
// Windows a drive ("C:/", or "C:" alone), a server's share ("//server/share/") or "/".
std::size_t RootLength(std::string_view path);

}  // namespace scn
