#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scn {

// One thing that would trouble a player or the editor. `code` is short and stable, for tools.
struct Finding {
  std::string_view severity;  // "error" or "warning"
  std::string_view code;
  std::string_view message;  // starts with the dump path of what it is about, where there is one;
                             // it lasts as long as the call to the sink
};

// Takes each finding as it is found, so that none is kept: a run over many files stays small.
using FindingSink = std::function<void(const Finding&)>;

struct CheckReport {
  bool unreadable = false;  // the file could not be read at all
  std::size_t findings = 0;
};

// Reads the file as the editor's load does and checks what it holds, handing each finding to
// `sink`; the map file the general map record names is looked up from the current directory and
// from the scenario's own folder.
CheckReport CheckScenarioFile(const std::string& path, const FindingSink& sink);

}  // namespace scn
