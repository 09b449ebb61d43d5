#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace scn {

// One thing that would trouble a player or the editor. `code` is short and stable, for tools.
struct Finding {
  std::string_view severity;  // "error" or "warning"
  std::string_view code;
  std::string message;  // starts with the dump path of what it is about, where there is one
};

struct CheckReport {
  bool unreadable = false;  // the file could not be read at all
  std::vector<Finding> findings;
};

// Reads the file as the editor's load does and checks what it holds; the map file the general
// map record names is looked up from the current directory and from the scenario's own folder.
CheckReport CheckScenarioFile(const std::string& path);

}  // namespace scn
