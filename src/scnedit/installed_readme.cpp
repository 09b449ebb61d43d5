/*
 * Finds the README relative to the running program's own location, independent of the working
 * directory. Each failure gives nothing.
 */
#include "scnedit/installed_readme.h"

#include <filesystem>
#include <system_error>

#ifndef SCNEDIT_README_FROM_BIN
#define SCNEDIT_README_FROM_BIN "../share/doc/scnedit/README.md"
#endif

namespace scn {

std::optional<std::string> InstalledReadme() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  // With the default macro, /usr/bin/scnedit leads to /usr/share/doc/scnedit/README.md.
  const fs::path readme = (program.parent_path() / SCNEDIT_README_FROM_BIN).lexically_normal();
  if (!fs::is_regular_file(readme, error)) return std::nullopt;
  return readme.string();
}

}  // namespace scn
