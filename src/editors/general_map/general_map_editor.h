#pragma once
#include "editors/app.h"

namespace scn {

// The general map record form (F4).
void EditGeneralMapData(App& app);

}  // namespace scn
