#pragma once
#include <functional>
#include <string>

#include "format/scenario_file.h"

namespace scn {

// Reads and checks the scenario in `path`; nothing anywhere changes. On failure the error says
// in plain words what went wrong.
ParseResult ReadScenarioFile(const std::string& path);

struct SaveResult {
  std::string error;          // "" when saved, else why not
  bool file_touched = false;  // the failure came while the file itself was being written
};

// Writes the scenario into the existing file `path`. The new content (the five blocks, then the
// file's own bytes past them) is made in full beside it and replaces the file in one step that
// keeps its permission bits, owner and group; no reader sees half a file and no temporary name
// stays. Where that step would harm the file (it has other names, its folder takes no new file,
// or a new file cannot be given its owner or group) the blocks are written into the file itself
// from offset 0 without truncating it. A path through a symbolic link saves into the link's
// target. Never creates a file.
SaveResult WriteScenarioFile(const ScenarioRecords& doc, const std::string& path);

// Told the path of the file each save wrote (the page offers it as a download); none by default.
void ObserveScenarioSaves(std::function<void(const std::string& path)> observer);

}  // namespace scn
