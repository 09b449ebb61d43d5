#include "units/bulk_tools.h"

namespace scn {

// Placeholders until the tools are built.
void GlobalUnitEditing(App&) {}
void FitExperienceToBars(App&) {}
void SwitchUnitCodes(App&) {}

}  // namespace scn
