#pragma once
#include <string>
#include <vector>

#include "format/scenario_merge.h"

namespace scn {

// A conflict as "path: base -> ours | theirs", in the paths and value texts of the diff; a unit
// record a side does not hold reads "absent".
std::string ConflictLine(const MergeConflict& conflict);
// One line each, with its newline.
std::string ConflictLines(const std::vector<MergeConflict>& conflicts);

}  // namespace scn
