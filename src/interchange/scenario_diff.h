#pragma once
#include <string>
#include <vector>

#include "interchange/scenario_parts.h"

namespace scn {

// One line per field that differs, "path: old -> new" in the paths and values of the dump, in
// file order; the unit count and the trailing bytes included. Empty when the files are equal.
std::vector<std::string> DiffScenarios(const ScenarioParts& a, const ScenarioParts& b);

}  // namespace scn
