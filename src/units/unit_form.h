#pragma once
#include "app.h"

namespace scn {

// The form over the unit editor's panel: 47 fields bound straight to the bytes of unit
// `unit_number` (1 to 400); F2 shows the help page of the field under the cursor.
void EditUnitRecord(App& app, int unit_number);

}  // namespace scn
