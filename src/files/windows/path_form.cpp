#include "files/path_form.h"

namespace scn {

namespace {

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The end of the part of `path` that starts at `from`, past the separator that ends it.
std::size_t PastPart(std::string_view path, std::size_t from) {
  while (from < path.size() && !IsPathSeparator(path[from])) ++from;
  return from < path.size() ? from + 1 : from;
}

}  // namespace

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t RootLength(std::string_view path) {
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':')
    return path.size() > 2 && IsPathSeparator(path[2]) ? 3 : 2;
  if (path.size() >= 2 && IsPathSeparator(path[0]) && IsPathSeparator(path[1]))
    return PastPart(path, PastPart(path, 2));  // the server, then the share
  return !path.empty() && IsPathSeparator(path[0]) ? 1 : 0;
}

}  // namespace scn
