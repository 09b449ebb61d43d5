#pragma once
#include "editors/app.h"

namespace scn {

// Whether a scenario is loaded for an editor to open on; when none is, the box that says a
// scenario must be loaded first, closed with Esc.
bool ScenarioLoadedOrSaySo(App& app);

}  // namespace scn
