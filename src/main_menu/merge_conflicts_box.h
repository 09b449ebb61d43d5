#pragma once
#include <string>
#include <vector>

#include "screen/console.h"

namespace scn {

// The conflicts a merge of another program's change left, a line each ("path: base -> ours |
// theirs", as text, not yet cells), in a box that pages through them with PgUp and PgDn until Esc.
void ShowMergeConflicts(UiContext& ui, const std::vector<std::string>& lines);

}  // namespace scn
