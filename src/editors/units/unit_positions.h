#pragma once
#include <optional>

#include "document/scenario_document.h"
#include "format/unit_position_repair.h"
#include "screen/text_screen.h"

namespace scn {

// A unit's map cell on the 50-line screen: column X + 4, row Y + 4.
struct MapCell {
  int column, row;
};

// The unit's cell when its position lies on the map; none for a position off the map (units
// whose deployed value is 3 or more are never repaired), so nothing is drawn outside the map.
std::optional<MapCell> UnitMapCell(const UnitRecord& unit);

// Writes the character now at the cell back in the white-on-black look of a unit's hex.
void MarkUnitCell(TextScreen& screen, MapCell cell);

// Marks the hex of each of units 1 to UnitCount where it now stands, repairing nothing.
void MarkUnitHexes(const ScenarioDocument& doc, TextScreen& screen);

}  // namespace scn
