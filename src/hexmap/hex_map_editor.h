#pragma once
#include "app.h"

namespace scn {

// The hex map editor over the terrain preview (F3).
void EditHexMap(App& app);

}  // namespace scn
