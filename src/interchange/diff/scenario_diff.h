#pragma once
#include <string>
#include <vector>

#include "interchange/scenario_parts.h"
#include "interchange/text_pieces.h"

namespace scn {

// One line per field that differs, "path: old -> new" in the paths and values of the dump, in
// file order; the unit count and the trailing bytes included, each line handed on as it is
// found. Returns how many lines: 0 when the files are equal.
std::size_t DiffScenarios(const ScenarioParts& a, const ScenarioParts& b, TextPieces& out);

}  // namespace scn
