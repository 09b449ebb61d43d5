#pragma once
#include "editors/app.h"

namespace scn {

// Colours the hexes that carry deployment, ownership, supply or victory data; the last mark
// that applies shows. Only adds colour: a hex that lost its marks keeps what it was given.
void DrawHexMarks(App& app);

}  // namespace scn
