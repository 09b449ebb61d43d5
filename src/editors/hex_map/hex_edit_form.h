#pragma once
#include "editors/app.h"

namespace scn {

// The form over the hex panel for hex (x, y): bit fields edited as copies and packed back into
// the cell only on F10; the name entry is bound to the cell itself.
void EditHexCell(App& app, int x, int y);

}  // namespace scn
