#include "units/bulk_tools.h"

namespace scn {

// Placeholders until the form engine is in.
void GlobalUnitEditing(App&) {}
void SwitchUnitCodes(App&) {}

}  // namespace scn
