#include "format/unit_position_repair.h"

namespace scn {

namespace {
constexpr unsigned kLastColumn = kMapColumns - 1;  // positions count from 0
constexpr unsigned kLastRow = kMapRows - 1;
constexpr unsigned kDeployed = 2;

void RepairCoordinate(UnitRecord& unit, const RecordField& field, unsigned last) {
  const unsigned deployed = unit.Get(unit::UnitDeployed);
  if (unit.Get(field) <= last || deployed > kDeployed) return;
  unit.Set(field, deployed == kDeployed ? last : 0);
}
}  // namespace

void RepairUnitPosition(UnitRecord& unit) {
  RepairCoordinate(unit, unit::HexPositionX, kLastColumn);
  RepairCoordinate(unit, unit::HexPositionY, kLastRow);
}

}  // namespace scn
