#pragma once
// The Windows side's own: a name of the system's made from the program's path.
#include <optional>
#include <string>

namespace scn::windows {

// `folder` (ending in a separator) and `name` joined, as the UTF-16 name the system takes.
std::optional<std::wstring> NameIn(const std::string& folder, const std::string& name);

}  // namespace scn::windows
