/*
 * Finds the README by its place relative to the running program's folder, and gives nothing when
 * either cannot be found.
 */
#include "scnedit/installed_readme.h"

#include <filesystem>
#include <system_error>

#include "files/program_path.h"

#ifndef SCNEDIT_README_FROM_BIN
#define SCNEDIT_README_FROM_BIN "../share/doc/scnedit/README.md"
#endif

namespace scn {

std::optional<std::string> InstalledReadme() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = ProgramPath();
  if (program.empty()) return std::nullopt;
  // The ".." is folded as text: /usr/bin/scnedit with the default gives
  // /usr/share/doc/scnedit/README.md.
  const fs::path readme = (program.parent_path() / SCNEDIT_README_FROM_BIN).lexically_normal();
  if (!fs::is_regular_file(readme, error)) return std::nullopt;
  return readme.string();
}

}  // namespace scn
