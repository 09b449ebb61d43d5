#pragma once
#include "editors/app.h"

namespace scn {

// The form over the unit editor's panel: 47 fields at column 70 over the bytes of
// unit `unit_number` (1 to 400), one ring of neighbours; each value stored is an edit of the
// unit's record through the document, one step. F2 shows the help page of the field under the
// cursor.
void EditUnitRecord(App& app, int unit_number);

// The form's key hook: F2 opens the field's help page (if it has one) and is always consumed;
// every other key passes unchanged.
void UnitFieldHelpHook(UiContext& ui, KeyCode& key, int field_id);

}  // namespace scn
