#pragma once
#include "editors/app.h"

namespace scn {

// The three bulk tools of the unit editor (its F3, F4 and F5).
void GlobalUnitEditing(App& app);
void FitExperienceToBars(App& app);
void SwitchUnitCodes(App& app);

}  // namespace scn
