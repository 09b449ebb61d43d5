/*
 * Takes '/' as the one separator and, when leading, the root.
 */
#include "files/path_form.h"

namespace scn {

bool IsPathSeparator(char c) { return c == '/'; }

std::size_t RootLength(std::string_view path) { return path.starts_with('/') ? 1 : 0; }

}  // namespace scn
