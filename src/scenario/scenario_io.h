#pragma once
#include <string>

#include "scenario/scenario_file.h"

namespace scn {

// Reads and checks the scenario in `path`; nothing anywhere changes. On failure the error says
// in plain words what went wrong.
ParseResult ReadScenarioFile(const std::string& path);

// Writes the document into the existing file `path`, never leaving a half-written file: the new
// content (the five blocks, then the file's own bytes past them) goes into a temporary file
// beside it, reaches the disk, and replaces the file in one rename that keeps its permission
// bits. A path through a symbolic link saves into the link's target. Never creates a file.
// Returns "" when saved, else why the file was left exactly as it was.
std::string WriteScenarioFile(const ScenarioDocument& doc, const std::string& path);

}  // namespace scn
