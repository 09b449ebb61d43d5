/*
 * Brings a unit's out-of-range map coordinates back into range, each on its own.
 */
#include "format/unit_position_repair.h"

namespace scn {

namespace {
constexpr unsigned kDeployed = 2;

void RepairCoordinate(UnitRecord& unit, const RecordField& field) {
  const unsigned deployed = unit.Get(unit::UnitDeployed);
  // A deployed value above 2 leaves the coordinate alone, so UnitOnMap can still be false after a
  // repair.
  if (unit.Get(field) <= field.max || deployed > kDeployed) return;
  unit.Set(field, deployed == kDeployed ? field.max : 0);
}
}  // namespace

void RepairUnitPosition(UnitRecord& unit) {
  RepairCoordinate(unit, unit::HexPositionX);
  RepairCoordinate(unit, unit::HexPositionY);
}

bool UnitOnMap(const UnitRecord& unit) {
  return unit.Get(unit::HexPositionX) <= unit::HexPositionX.max &&
         unit.Get(unit::HexPositionY) <= unit::HexPositionY.max;
}

}  // namespace scn
