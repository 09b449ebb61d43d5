#pragma once
#include "editors/app.h"

namespace scn {

// The unit browser over the terrain preview (F5): Up and Down step through the units, F1 opens
// the unit's form, F2 a help note, F3 to F5 the bulk tools, F9 the key list, Esc leaves.
void EditUnitData(App& app);

// The F2 note and the F9 key list of the unit editor.
void ShowUnitEditorHelp(App& app);
void ShowUnitEditorKeys(App& app);

}  // namespace scn
