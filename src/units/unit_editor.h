#pragma once
#include "app.h"

namespace scn {

// The unit browser over the terrain preview (F5).
void EditUnitData(App& app);

}  // namespace scn
