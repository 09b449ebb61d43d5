#pragma once
#include "format/records.h"

namespace scn {

// Brings a position off the map back onto it: a deployed unit (2) to the nearest edge, a unit
// not deployed (0 or 1) to column or row 0; other deployed values are left alone.
void RepairUnitPosition(UnitRecord& unit);

// The unit's position lies on the map: both coordinates within their fields' ranges.
bool UnitOnMap(const UnitRecord& unit);

}  // namespace scn
