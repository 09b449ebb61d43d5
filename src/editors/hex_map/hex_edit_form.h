#pragma once
#include "editors/app.h"

namespace scn {

// The form over the hex panel for hex (x, y), on a draft of the cell: the bit fields reach the
// cell only on F10, the name entry each time it is stored; each is an edit of the cell through
// the document, one step.
void EditHexCell(App& app, int x, int y);

}  // namespace scn
