#pragma once
#include "editors/app.h"

namespace scn {

// The hex map editor over the terrain preview (F3): a cursor over the 45 by 40 map, the panel
// decoding the hex under it, F1 the hex form, F2 the country codes, Esc back to the menu.
void EditHexMap(App& app);

}  // namespace scn
