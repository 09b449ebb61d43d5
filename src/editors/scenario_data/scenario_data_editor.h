#pragma once
#include "editors/app.h"

namespace scn {

// The scenario header form (F1).
void EditScenarioData(App& app);

}  // namespace scn
