#pragma once
#include <optional>
#include <string>

namespace scn {

// Where the README lies beside this very program as installed (make install, the Debian package,
// wherever the tree was unpacked); nothing when it is not there, as in the build tree.
std::optional<std::string> InstalledReadme();

}  // namespace scn
