#pragma once
#include <string_view>

#include "format/records.h"
#include "screen/text_screen.h"

namespace scn {

// The panel beside the map: 48 labels at column 51 (rows 2 to 49) in the colour of their group,
// the "*" marks of the information-only fields at column 50, and the unit's values at column 70.
void WriteUnitPanelLabels(TextScreen& screen);
void ShowUnitInfo(TextScreen& screen, const UnitRecord& unit);

// The label of a panel row without its colon ("Experince level"); "" for a row without one.
std::string_view UnitPanelLabel(int row);

}  // namespace scn
